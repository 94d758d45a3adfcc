#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace velto {

/// The longest text that is looked at as a link, in bytes.
constexpr int kLongestLink = 8192;

/// The link that a text consists of, surrounding white space aside: an absolute address with a host. Nothing for anything else,
/// nor for a text with a link in it.
std::optional<QUrl> linkIn(const QString &text);

/// Whether this may be opened: http or https, with a host. Anything else might start any program.
bool opensInBrowser(const QUrl &url);

/// The host as it may be shown, in lower case: in letters of its own only if all of them are Latin or all of the user's script,
/// and none passes for another; otherwise in the form that is looked up ("xn--…").
QString shownHost(const QUrl &url, QChar::Script users);
/// The script of the language that the user's desktop speaks.
QChar::Script usersScript();

/// What the user typed as a link for a browser: http or https, and https if it has no scheme.
std::optional<QUrl> typedLink(const QString &text);

/// An address as it was typed, without the password that it may hold: "https://me:secret@host/x" gives "https://me@host/x".
QString withoutPassword(const QString &address);

} // namespace velto
