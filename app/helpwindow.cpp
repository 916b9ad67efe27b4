#include "app/helpwindow.h"

#include "ui/accessible.h"
#include "ui/scale.h"

#include <QApplication>
#include <QKeySequence>
#include <QScreen>
#include <QLabel>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

THelpWindow::THelpWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("fHelp"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Kelvarin help"));

    laWhy = new QLabel(tr("No web browser opened the help page, so Kelvarin shows it here."), this);
    laWhy->setObjectName(QStringLiteral("laWhy"));
    laWhy->setWordWrap(true);

    edPage = new QTextBrowser(this);
    edPage->setObjectName(QStringLiteral("edPage"));
    // A caret lets a screen reader read the page line by line; the page
    // itself cannot be changed.
    edPage->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    edPage->setOpenExternalLinks(true);
    edPage->setAccessibleName(tr("Help page"));
    edPage->setAccessibleDescription(
        tr("No web browser opened the help page, so Kelvarin shows it here. The arrow keys and Page Down read on; "
           "Escape closes the window."));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(laWhy);
    layout->addWidget(edPage, 1);
    setFocusProxy(edPage);

    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    resize(Px(1000), Px(760));
}

void THelpWindow::ShowPage(const QString& page)
{
    edPage->setSource(QUrl::fromLocalFile(page));
    if (!isVisible()) {
        // Whole on the screen the program runs on, in its middle.
        const QScreen* shown = QGuiApplication::primaryScreen();
        if (const QWidget* active = QApplication::activeWindow())
            shown = active->screen();
        const QRect area = shown->availableGeometry();
        resize(std::min(width(), area.width() * 9 / 10), std::min(height(), area.height() * 9 / 10));
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
    edPage->setFocus();
    Announce(this, tr("The help page is shown in Kelvarin's own window: no web browser opened it."));
}
