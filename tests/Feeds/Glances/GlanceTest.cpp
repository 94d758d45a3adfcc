#include "Core/Http.h"
#include "Feeds/Glances/GlanceSource.h"
#include "HttpStandIn.h"
#include "Platform/Posix/PosixFileTree.h"
#include "RunTests.h"
#include "StoreDesk.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace velto {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

const QString kGitHub = u"gh run list --status failure --limit 10 --json databaseId"_s;

/// A source with a clipboard, and with a stand-in for YouTube.
struct GlanceDesk : StoreDesk {
    GlanceDesk()
        : StoreDesk(QDateTime::currentDateTime().addSecs(60))
    {
    }
    void copy(const QString &text)
    {
        clipboard.setText(text);
        source->refresh();
    }
    void download(const QString &name) const
    {
        QVERIFY(QDir().mkpath(downloads));
        QVERIFY(QFile(downloads + u'/' + name).open(QIODevice::WriteOnly));
        QTest::qWait(50); // the system tells
    }
    QString title() const { return source->clipboard() ? source->clipboard()->title : QString(); }
    QString detail() const { return source->clipboard() ? source->clipboard()->detail : QString(); }

    HttpStandIn youTube{HttpStandIn::Security::Tls};
    PosixFileTree tree;
    FakeClipboard clipboard;
    Http http{youTube.trust()};
    QTemporaryDir home;
    QString downloads = home.filePath(u"here/Downloads"_s); ///< not there yet
    std::unique_ptr<GlanceSource> source = std::make_unique<GlanceSource>(
        GlanceSource::Needs{clock, background, tools, tree, clipboard, http, prefs, downloads, youTube.url(u"/oembed"_s)});
    QSignalSpy changes{source.get(), &GlanceSource::changed};
};

/// The copied link and what becomes of it, and when the clipboard, the Downloads folder and GitHub are looked at.
class GlanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTheCopiedLink()
    {
        const auto row = [](const char *text, const char *shown) {
            GlanceDesk desk;
            desk.copy(u"https://before.example/"_s);
            desk.copy(QString::fromUtf8(text));
            const auto preview = desk.source->clipboard().value_or(ClipboardPreview());
            QCOMPARE(preview.title + u'|' + preview.detail + u'|' + preview.symbol, QString::fromUtf8(shown));
        };
        row("https://www.youtube.com/watch?v=1", "YouTube video|Copied link · loading preview|play.rectangle");
        row("https://youtu.be/1", "YouTube video|Copied link · loading preview|play.rectangle");
        row("https://notyoutu.be/1", "notyoutu.be|Copied link|link");
        row("https://GitHub.com/a/b", "GitHub link|Copied link|arrow.triangle.pull");
        row(" https://gist.github.com/x\r\n", "GitHub link|Copied link|arrow.triangle.pull");
        row("https://linear.app/t/issue/1", "Linear issue|Copied link|line.3.horizontal.decrease.circle");
        row("HTTPS://Example.COM:8443/Path", "example.com|Copied link|link");
        row("https://github.com@evil.example/", "evil.example|Copied link|link");
        row("https://b\u00FCcher.com/", "b\u00FCcher.com|Copied link|link");
        row("https://p\u0430ypal.com/", "xn--pypal-4ve.com|Copied link|link");
        row("https://xn--80ak6aa92e.com/", "xn--80ak6aa92e.com|Copied link|link");
        for (const auto *nothing :
             {"", " ", "plain words", "see https://example.com now", "https://example.com\nhttps://b.example", "example.com/x",
              "mailto:a@example.com", "https://", "http:///x", "/etc/passwd", "https://exa\u202Emple\u202C.com/"})
            row(nothing, "||");
    }

    void looksAtTheClipboardOnlyAfterACopy()
    {
        GlanceDesk desk;
        QCOMPARE(desk.clipboard.reads, 1); // what was there at the start
        desk.clock.advance(1h);
        QCOMPARE(desk.clipboard.reads, 1);
        desk.clipboard.setText(u"https://example.com/"_s);
        desk.clock.advance(8s);
        QCOMPARE(desk.title(), u"example.com"_s);
        QCOMPARE(desk.clipboard.reads, 2);
        QCOMPARE(desk.changes.size(), 1);
        desk.copy(u"https://example.com/"_s);
        QCOMPARE(desk.clipboard.reads, 3);
        QCOMPARE(desk.changes.size(), 1);
        desk.clipboard.setText(QString()); // a picture
        desk.clock.advance(8s);
        QVERIFY(!desk.source->clipboard());
        desk.copy(u"https://example.com/"_s + QString(1'000'000, u'a'));
        QVERIFY(!desk.source->clipboard());
    }

    void restsWhileNothingCanHaveChanged()
    {
        GlanceDesk desk;
        const auto pass = [&](int turns) {
            desk.clipboard.looks = 0;
            for (int turn = 0; turn < turns; ++turn) {
                desk.clock.advance(8s);
                desk.background.finishAll();
            }
            return desk.clipboard.looks;
        };
        pass(150); // there is neither a Downloads folder nor `gh`, which is looked for every five minutes by now
        QVERIFY(pass(150) <= 10);
        QVERIFY(desk.tools.ran.isEmpty());

        desk.download(u"a.part"_s);
        pass(1);
        QCOMPARE(desk.source->activeTransfers(), 1);
        QVERIFY(QDir(desk.home.filePath(u"here"_s)).removeRecursively());
        QTest::qWait(50);
        pass(1);
        QCOMPARE(desk.source->activeTransfers(), 0);
    }

    void answersOfYouTube()
    {
        const auto row = [](const QByteArray &body, const QString &shown) {
            GlanceDesk desk;
            desk.youTube.answer = [body](const auto &) { return HttpStandIn::Answer{200, body}; };
            desk.copy(u"https://me:secret@www.youtube.com/watch?v=a+b&t=1%26x#c"_s);
            QTRY_COMPARE(desk.youTube.requests.size(), 1);
            QCOMPARE(desk.youTube.requests[0].target,
                     QByteArray("/oembed?url=https%3A%2F%2Fwww.youtube.com%2Fwatch%3Fv%3Da%2Bb%26t%3D1%2526x%23c&format=json"));
            if (!shown.endsWith(u"preview"_s))
                QTRY_VERIFY(!desk.detail().startsWith(u"Copied"_s));
            else
                QTest::qWait(50);
            QCOMPARE(desk.title() + u'|' + desk.detail(), shown);
        };
        const auto titled = [](int length) { return QJsonDocument(QJsonObject{{u"title"_s, QString(length, u'a')}}).toJson(); };
        row("{\"title\":\"Talk <b>1</b>\",\"author_name\":\"Channel\",\"author_url\":\"https://x.example\","
            "\"type\":\"video\",\"height\":113,\"width\":200,\"version\":\"1.0\",\"provider_name\":\"YouTube\","
            "\"thumbnail_height\":360,\"thumbnail_url\":\"https://i.example/1.jpg\",\"html\":\"<iframe>\"}",
            u"Talk <b>1</b>|Channel"_s); // the public endpoint's answer
        row("{}", u"YouTube video|YouTube"_s);
        row(R"({"title":1,"author_name":["x"]})", u"YouTube video|YouTube"_s);
        for (const QByteArray &none : {QByteArray("<html>Not Found</html>"), QByteArray("[]"), QByteArray(), titled(3'000'000)})
            row(none, u"YouTube video|Copied link · loading preview"_s);
        row(titled(9'000), QString(1000, u'a') + u"|YouTube"_s);
    }

    void answersThatComeTooLateAreDropped()
    {
        GlanceDesk desk;
        desk.clipboard.slow = true;
        desk.copy(u"https://first.example/"_s);
        const auto late = desk.clipboard.waiting;
        desk.copy(u"https://second.example/"_s);
        desk.clipboard.answer();
        late();
        QCOMPARE(desk.title(), u"second.example"_s);

        desk.clipboard.slow = false;
        desk.youTube.answer = [&](const auto &) {
            desk.copy(u"https://example.com/"_s); // the link is gone
            return HttpStandIn::Answer{200, R"({"title":"late"})"};
        };
        desk.copy(u"https://youtu.be/1"_s);
        QTRY_COMPARE(desk.title(), u"example.com"_s);
        QTest::qWait(50);
        QCOMPARE(desk.title(), u"example.com"_s);

        desk.youTube.answer = [&desk](const auto &) {
            desk.source.reset();
            return HttpStandIn::Answer{};
        };
        desk.copy(u"https://youtu.be/2"_s);
        QTRY_VERIFY(!desk.source);
        QTest::qWait(50);
        desk.background.finishAll();
        QCOMPARE(desk.clock.pendingTimers(), 0);
    }

    void readingsTellOfChangesOnly()
    {
        GlanceDesk desk;
        desk.tools.installed.insert(u"gh"_s);
        desk.tools.answers.insert(kGitHub, {true, R"([{"databaseId":1}])", {}});
        desk.download(u"a.part"_s);
        desk.clock.advance(8s);
        QCOMPARE(desk.source->failedBuilds(), 0);
        desk.background.finishAll();
        QCOMPARE(desk.source->failedBuilds(), 1);
        QCOMPARE(desk.source->activeTransfers(), 1);
        QCOMPARE(desk.changes.size(), 2);
        desk.clock.advance(8s);
        desk.background.finishAll();
        QCOMPARE(desk.changes.size(), 2);
        desk.download(u"b.part"_s); // a folder without changes isn't read
        desk.clock.advance(10min); // a disk and a tool that hang
        QCOMPARE(desk.background.pending(), 2);
    }

    void asksGitHubLessOftenWhileItFails()
    {
        GlanceDesk desk;
        desk.tools.installed.insert(u"gh"_s);
        const auto asked = [&desk](std::chrono::seconds time) {
            const qsizetype before = desk.tools.ran.size();
            for (; time > 0s; time -= 8s) {
                desk.clock.advance(8s);
                desk.background.finishAll();
            }
            return desk.tools.ran.size() - before;
        };
        desk.tools.answers.insert(kGitHub, {false, "[{}]", u"failed to determine base repo"_s});
        QCOMPARE(asked(8s + 8s + 16s + 32s), 4);
        QCOMPARE(desk.source->failedBuilds(), 0);
        QCOMPARE(asked(3600s), 13); // 3 at growing distances, then one in 304 seconds
        desk.source->refresh(); // the user asks
        desk.background.finishAll();
        QCOMPARE(asked(8s), 1);
        desk.tools.answers.insert(kGitHub, {true, "[]", {}});
        desk.source->refresh();
        desk.background.finishAll();
        QCOMPARE(asked(80s), 10);
        for (const Prefs::Module module :
             {Prefs::Module::Agents, Prefs::Module::Todos, Prefs::Module::Prs, Prefs::Module::Work, Prefs::Module::Media,
              Prefs::Module::Focus, Prefs::Module::Usage, Prefs::Module::Mcp, Prefs::Module::Repos})
            desk.prefs.set(module, false);
        QCOMPARE(asked(80s), 0);
    }
};

const Registered<GlanceTest> registered;

} // namespace velto

#include "GlanceTest.moc"
