#include "MAIN/services/UrlOpener.h"

#include "MAIN/services/tests/RecordingAlertPresenter.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace quillmark {

// Only whole https addresses with a host and mail addresses with a recipient leave; every refusal is told.
TEST(UrlOpener, OpensAnAddressWholeOrNotAtAllAndSaysWhy)
{
    const QString overlong = QStringLiteral("https://example.org/") + QString(UrlOpener::maximumLength, u'a');
    struct Case {
        QString address;
        QString refusal; // empty: opened
    };
    const Case cases[] = {
        {"https://developer.example.org/doc?a=1#b", {}},
        {"mailto:someone@example.org", {}},
        {"https:///etc/passwd", "\u201Chttps:///etc/passwd\u201D names no host."},
        {"https:", "\u201Chttps:\u201D names no host."},
        {"mailto:", "\u201Cmailto:\u201D names no recipient."},
        {"file:///etc/passwd", "\u201Cfile:///etc/passwd\u201D is no web page or mail address."},
        {"javascript:alert(1)", "\u201Cjavascript:alert(1)\u201D is no web page or mail address."},
        {"../secret", "\u201C../secret\u201D is no web page or mail address."},
        {overlong, QStringLiteral("The address is %1 characters long; Quillmark opens addresses of at most %2.")
                       .arg(overlong.size())
                       .arg(UrlOpener::maximumLength)},
    };
    for (const Case &c : cases) {
        RecordingAlertPresenter alerts;
        QList<QUrl> opened;
        const UrlOpener opener(
            [&opened](const QUrl &url) {
                opened.append(url);
                return true;
            },
            &alerts);
        const QUrl url(c.address);
        EXPECT_EQ(opener.open(url), c.refusal.isEmpty()) << c.address.left(80).toStdString();
        QCoreApplication::processEvents();
        EXPECT_EQ(opened, c.refusal.isEmpty() ? QList<QUrl>{url} : QList<QUrl>{});
        EXPECT_EQ(UrlOpener::whyRefused(url), c.refusal);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(alerts.requests.isEmpty());
            continue;
        }
        ASSERT_EQ(alerts.requests.size(), 1) << c.address.left(80).toStdString();
        EXPECT_EQ(alerts.requests[0].messageText, QStringLiteral("The Link Cannot Be Opened"));
        EXPECT_EQ(alerts.requests[0].informativeText, c.refusal);
    }
    // Without a presenter a refusal still opens nothing.
    bool handedOn = false;
    EXPECT_FALSE(UrlOpener([&handedOn](const QUrl &) { return handedOn = true; }).open(QUrl("https:///etc/passwd")));
    EXPECT_FALSE(handedOn);
}

} // namespace quillmark
