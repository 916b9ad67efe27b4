#pragma once

#include <QWidget>

class QLabel;
class QTextBrowser;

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

    QLabel* laWhy;
    QTextBrowser* edPage;
};
