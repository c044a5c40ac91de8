#include "MAIN/preferences/panes/PreferencesWindow.h"

#include "MAIN/preferences/panes/PrefAppearanceController.h"
#include "MAIN/preferences/panes/PrefGeneralController.h"
#include "MAIN/preferences/panes/PrefMenuBarController.h"
#include "MAIN/preferences/panes/PrefShortcutsController.h"
#include "Trestle/AssetCatalog.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace quillmark {

namespace {

// A pane button's picture: a glyph of the Material Icons font, in the text colour.
QIcon paneIcon(char16_t glyph, const QPalette &palette)
{
    const QString family = trestle::AssetCatalog::symbolFontFamily();
    QIcon icon;
    for (int size : {24, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        QFont font(family);
        font.setPixelSize(size);
        painter.setFont(font);
        painter.setPen(palette.color(QPalette::WindowText));
        painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(QChar(glyph)));
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

PreferencesWindow *PreferencesWindow::createWithPanes(Settings &settings, KeyboardSetup &setup, AlertPresenter &alerts,
                                                      const KnownVersions &versions, const trestle::DarkModeState &darkMode,
                                                      const PreferencePaneActions &actions, QWidget *parent)
{
    auto *window = new PreferencesWindow(parent);
    window->addPane(tr("General"), char16_t(0xE8B8), new PrefGeneralController(settings, versions, darkMode, actions));
    window->addPane(tr("Appearance"), char16_t(0xE40A), new PrefAppearanceController(settings, actions));
    window->addPane(tr("Menu Bar"), char16_t(0xE8B6), new PrefMenuBarController(settings, setup));
    window->addPane(tr("Shortcuts"), char16_t(0xE312), new PrefShortcutsController(setup, alerts));
    window->resize(620, 560);
    return window;
}

PreferencesWindow::PreferencesWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), m_paneBar(new QToolBar(this)), m_paneButtons(new QActionGroup(this)), m_panes(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("PrefWindow"));
    m_paneBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_paneBar->setMovable(false);
    m_paneBar->setIconSize(QSize(24, 24));
    m_paneButtons->setExclusive(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_paneBar);
    layout->addWidget(m_panes, 1);

    // The desktop's Close key closes the window; Escape does too (keyPressEvent). A shortcut capture
    // field that listens takes its keys before this does.
    auto *closeAction = new QAction(this);
    closeAction->setShortcuts({QKeySequence(QKeySequence::Close)});
    closeAction->setShortcutContext(Qt::WindowShortcut);
    addAction(closeAction);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
}

void PreferencesWindow::addPane(const QString &title, char16_t glyph, QWidget *pane)
{
    addPane(title, paneIcon(glyph, palette()), pane);
    m_paneButtons->actions().constLast()->setData(int(glyph));
}

void PreferencesWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The pane pictures are drawn in the text colour: they follow the appearance.
    if (event->type() != QEvent::PaletteChange)
        return;
    for (QAction *button : m_paneButtons->actions()) {
        if (button->data().isValid())
            button->setIcon(paneIcon(char16_t(button->data().toInt()), palette()));
    }
}

// Escape as a key press rather than a shortcut: a combo box's open list closes itself on the
// shortcut check of the key, and the shortcut would then close the window with the same press.
// A key press reaches the window only when no control took it.
void PreferencesWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PreferencesWindow::addPane(const QString &title, const QIcon &icon, QWidget *pane)
{
    const int index = m_panes->addWidget(pane);
    QAction *button = m_paneBar->addAction(icon, title);
    button->setCheckable(true);
    m_paneButtons->addAction(button);
    connect(button, &QAction::triggered, this, [this, index] { showPane(index); });
    if (index == 0)
        showPane(0);
}

int PreferencesWindow::paneCount() const { return m_panes->count(); }

QWidget *PreferencesWindow::pane(int index) const { return m_panes->widget(index); }

void PreferencesWindow::showPane(int index)
{
    if (index < 0 || index >= m_panes->count())
        return;
    m_panes->setCurrentIndex(index);
    m_paneButtons->actions().at(index)->setChecked(true);
    setWindowTitle(m_paneButtons->actions().at(index)->text());
}

} // namespace quillmark
