#include "MAIN/windows/main-window/DirectAboutWindow.h"

#include "Trestle/Bundle.h"
#include "Trestle/RtfReader.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace quillmark {

namespace {

QString infoText(const QVariantMap &info, const QString &key)
{
    const QVariant value = info.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

} // namespace

DirectAboutWindow::DirectAboutWindow()
{
    setWindowTitle(tr("About %1").arg(QApplication::applicationDisplayName()));
    setObjectName(QStringLiteral("DirectAboutWindow"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(6);

    m_appIconImageView = new QLabel(this);
    m_appIconImageView->setAlignment(Qt::AlignCenter);
    m_appNameLabel = new QLabel(this);
    m_appNameLabel->setAlignment(Qt::AlignCenter);
    QFont nameFont = m_appNameLabel->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.5);
    m_appNameLabel->setFont(nameFont);
    m_appVersionLabel = new QLabel(this);
    m_appVersionLabel->setAlignment(Qt::AlignCenter);
    m_appVersionLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_creditsTextView = new QTextBrowser(this);
    m_creditsTextView->setOpenLinks(false);
    m_creditsTextView->setMinimumSize(340, 230);
    m_appCopyrightLabel = new QLabel(this);
    m_appCopyrightLabel->setAlignment(Qt::AlignCenter);
    m_appCopyrightLabel->setWordWrap(true);
    QFont small = m_appCopyrightLabel->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_appCopyrightLabel->setFont(small);

    layout->addWidget(m_appIconImageView);
    layout->addWidget(m_appNameLabel);
    layout->addWidget(m_appVersionLabel);
    layout->addSpacing(8);
    layout->addWidget(m_creditsTextView, 1);
    layout->addWidget(m_appCopyrightLabel);
    windowDidLoad();
}

void DirectAboutWindow::windowDidLoad()
{
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull())
        m_appIconImageView->setPixmap(icon.pixmap(96, 96));
    else
        m_appIconImageView->hide();
    updateLabels();
}

void DirectAboutWindow::updateLabels()
{
    const QVariantMap info = trestle::bundleInfo();
    m_appNameLabel->setText(infoText(info, QStringLiteral("CFBundleName")));
    m_appVersionLabel->setText(
        QStringLiteral("Version %1 (%2)")
            .arg(infoText(info, QStringLiteral("CFBundleShortVersionString")), infoText(info, QStringLiteral("CFBundleVersion"))));
    m_appCopyrightLabel->setText(infoText(info, QStringLiteral("NSHumanReadableCopyright")));
    const QString credits = trestle::resourcePath(QStringLiteral("Credits"), QStringLiteral("rtf"));
    QFile file(credits);
    if (!credits.isEmpty() && file.open(QIODevice::ReadOnly)) {
        auto *document = m_creditsTextView->document();
        if (!trestle::RtfReader::read(file.readAll(), *document))
            document->clear();
        m_creditsTextView->moveCursor(QTextCursor::Start);
    }
}

void DirectAboutWindow::showWindow()
{
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    show();
    raise();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

} // namespace quillmark
