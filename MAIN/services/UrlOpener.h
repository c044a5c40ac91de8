#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QObject;

namespace quillmark {

class AlertPresenter;

// Opens web pages and mail links outside the program; every address the program hands on goes
// through one. An address leaves whole or not at all: only https addresses with a host and mailto
// addresses with a recipient leave it, none longer than maximumLength. A refusal is written to the
// console and, by an opener given the program's alert presenter, told to the user in an alert. The
// application context makes the program's one; pages make theirs with the same presenter; tests make
// one whose handler records what would have been opened.
class UrlOpener {
public:
    // Hands an allowed address on; returns whether it was.
    using Handler = std::function<bool(const QUrl &)>;

    // The desktop hands an address to the browser as one argument of a program it starts, which the
    // system takes up to 128 KB; no real link comes near this.
    static constexpr qsizetype maximumLength = 32 * 1024;

    // No handler: the desktop opens the address. Without alerts a refusal only goes to the console.
    explicit UrlOpener(Handler handler = {}, AlertPresenter *alerts = nullptr);

    // Returns whether the address was handed on. A refusal's alert is a sheet on window's window, if
    // given.
    bool open(const QUrl &url, QObject *window = nullptr) const;

    // Whether open() would hand the address on.
    static bool isAllowed(const QUrl &url);
    // The sentence that tells why open() refuses the address; empty when it does not.
    static QString whyRefused(const QUrl &url);
    // Tells the user, on a later turn of the event loop, that an address is not opened and why: a
    // sheet on window's window if given.
    static void tellRefused(AlertPresenter &alerts, const QString &why, QObject *window = nullptr);

private:
    Handler m_handler;
    AlertPresenter *m_alerts;
};

} // namespace quillmark
