#pragma once

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QTextBrowser;
class QTextBlock;

// The help page in a window of the program's own, for a system where no web
// browser opened it: read-only, with its pictures, scrolled by keyboard,
// closed by Escape.
class THelpWindow : public QWidget {
    Q_OBJECT
public:
    THelpWindow();

    // Loads the page, shows the window in front with the page focused, and
    // says why the page is here.
    void ShowPage(const QString& page);

    // Puts the reading position (the caret) on the heading the page's
    // anchor names, shows it and says it.
    bool GoToAnchor(const QString& anchor);
    // Puts the reading position on the heading listed at the index.
    void GoToHeading(int index);

    QLabel* laWhy;
    QComboBox* cobHeadings;
    QTextBrowser* edPage;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ListHeadings();
    std::function<void()> fTellLink;
    int iLinkTold = -1;   // where the link last said begins
    void ReadFrom(const QTextBlock& block);
};
