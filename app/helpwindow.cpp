/*
 * Shows the help page in a window of the program's own, read by keyboard and announced to screen
 * readers. ShowPage loads the page and places the window on the first show. The headings combo is
 * rebuilt both there and on sourceChanged, and each item stores its block number for GoToHeading.
 * Followed anchors and picked headings move the caret through ReadFrom, which focuses the page and
 * announces the block. fTellLink runs on caret moves and after Tab through the event filter; it
 * announces a link once per selection start, which it remembers in iLinkTold.
 */
#include "app/helpwindow.h"

#include "ui/accessible.h"
#include "ui/scale.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QLabel>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

THelpWindow::THelpWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("fHelp"));
    // Closing the help does not end the program.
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
    // Links leaving the page open in the system's handler rather than in this viewer.
    edPage->setOpenExternalLinks(true);
    edPage->setAccessibleName(tr("Help page"));
    edPage->setAccessibleDescription(
        tr("No web browser opened the help page, so Kelvarin shows it here. The arrow keys and Page Down read on; "
           "Escape closes the window."));

    // The page's headings, to jump to: a screen reader user has no other
    // way to see where the sections are.
    cobHeadings = new QComboBox(this);
    cobHeadings->setObjectName(QStringLiteral("cobHeadings"));
    auto* laHeadings = new QLabel(tr("&Go to heading:"), this);
    laHeadings->setObjectName(QStringLiteral("laHeadings"));
    laHeadings->setBuddy(cobHeadings);
    cobHeadings->setAccessibleName(tr("Go to heading"));
    cobHeadings->setAccessibleDescription(tr("The page's headings: the one picked is where reading goes on"));
    connect(cobHeadings, &QComboBox::activated, this, &THelpWindow::GoToHeading);

    // A link followed moves the reading position with the view; a link
    // reached by Tab is said.
    connect(edPage, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // Only links inside this page count: a bare fragment or the same document with a fragment.
        // The jump is queued with a zero timer so it runs after the browser has finished handling
        // the click itself.
        if (url.hasFragment() && (url.isRelative() || url.adjusted(QUrl::RemoveFragment) == edPage->source().adjusted(QUrl::RemoveFragment))) {
            const QString anchor = url.fragment();
            QTimer::singleShot(0, this, [this, anchor] { GoToAnchor(anchor); });
        }
    });
    // A link reached by Tab is the selection the page's caret then holds.
    fTellLink = [this] {
        const QTextCursor cursor = edPage->textCursor();
        if (!cursor.hasSelection()) {
            iLinkTold = -1;
            return;
        }
        QTextCursor inside(edPage->document());
        // QTextCursor::charFormat gives the format of the character before the position, so start
        // + 1 reads the first selected character.
        inside.setPosition(cursor.selectionStart() + 1);
        // A selection that is not a link, or a link already said, stays silent; the same link is
        // said again only after the selection has been cleared.
        if (!inside.charFormat().isAnchor() || cursor.selectionStart() == iLinkTold)
            return;
        iLinkTold = cursor.selectionStart();
        Announce(this, tr("Link: %1").arg(cursor.selectedText().trimmed()));
    };
    // Tab onto a link moves no caret that Qt signals: the key is watched.
    edPage->installEventFilter(this);
    // fTellLink is reached through a member function so the event filter's queued call can use the
    // same check.
    connect(edPage, &QTextEdit::cursorPositionChanged, this, [this] { fTellLink(); });
    // Navigating within the browser replaces the page, so the headings are listed again.
    connect(edPage, &QTextBrowser::sourceChanged, this, [this] { ListHeadings(); });

    auto* headings = new QHBoxLayout;
    headings->addWidget(laHeadings);
    headings->addWidget(cobHeadings, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(laWhy);
    layout->addLayout(headings);
    layout->addWidget(edPage, 1);
    // Focus given to the window goes to the page, so the caret and reading work at once.
    setFocusProxy(edPage);
    setTabOrder(cobHeadings, edPage);
    AddRepeatKey(this);

    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    resize(Px(1000), Px(760));
}

void THelpWindow::ShowPage(const QString& page)
{
    // The headings are also listed here, so the combo is correct before the window shows.
    edPage->setSource(QUrl::fromLocalFile(page));
    ListHeadings();
    if (!isVisible()) {
        // Whole on the screen the program runs on, in its middle.
        const QScreen* shown = QGuiApplication::primaryScreen();
        if (const QWidget* active = QApplication::activeWindow())
            shown = active->screen();
        const QRect area = shown->availableGeometry();
        // The size is capped at nine tenths of the area: on 1920x1080 available pixels, at most
        // 1728 by 972. It is then centred on the area. A window already visible keeps its place.
        resize(std::min(width(), area.width() * 9 / 10), std::min(height(), area.height() * 9 / 10));
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
    edPage->setFocus();
    Announce(this, tr("The help page is shown in Kelvarin's own window: no web browser opened it."));
}

void THelpWindow::ListHeadings()
{
    cobHeadings->clear();
    // Only blocks with a heading level and some visible text are listed; each item keeps its block
    // number as data.
    for (QTextBlock block = edPage->document()->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0 && !block.text().trimmed().isEmpty())
            cobHeadings->addItem(block.text().trimmed(), block.blockNumber());
}

void THelpWindow::GoToHeading(int index)
{
    // Guards against the -1 the combo reports when it is empty.
    if (index < 0 || index >= cobHeadings->count())
        return;
    ReadFrom(edPage->document()->findBlockByNumber(cobHeadings->itemData(index).toInt()));
}

bool THelpWindow::GoToAnchor(const QString& anchor)
{
    // Returns at the first block with a fragment that carries the anchor name, and returns false
    // when no fragment does.
    for (QTextBlock block = edPage->document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().anchorNames().contains(anchor)) {
                ReadFrom(block);
                return true;
            }
    return false;
}

void THelpWindow::ReadFrom(const QTextBlock& block)
{
    // A block number past the end gives an invalid block, which is ignored.
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    edPage->setTextCursor(cursor);
    edPage->ensureCursorVisible();
    edPage->setFocus();
    Announce(this, block.text().trimmed());
}

bool THelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edPage && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Queued so the browser moves its selection onto the link first; the event itself is never
        // consumed.
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            QTimer::singleShot(0, this, [this] { fTellLink(); });
    }
    return QWidget::eventFilter(watched, event);
}
