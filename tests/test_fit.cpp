// Run at 96, 120 and 192 dpi: texts that must be seen whole are seen whole.
#include "guitest.h"

#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>

class TestFit : public QObject {
    Q_OBJECT
private slots:
    // The drop-down arrow leaves every unit whole: "min", not "mir".
    void unitBoxesShowTheirWholeItem()
    {
        int boxes = 0;
        for (const TProgramWindow& window : CircuitWindows()) {
            for (QComboBox* box : window.window->findChildren<QComboBox*>()) {
                QStyleOptionComboBox option;
                option.initFrom(box);
                option.editable = false;
                option.subControls = QStyle::SC_All;
                const QRect field
                    = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
                // The label is drawn a pixel in from each side of the field.
                const int room = field.width() - 2;
                for (int i = 0; i < box->count(); ++i) {
                    const int width = box->fontMetrics().horizontalAdvance(box->itemText(i));
                    QVERIFY2(width <= room, qPrintable(QString("%1 \"%2\": %3 px in %4 px")
                                                           .arg(box->objectName(), box->itemText(i))
                                                           .arg(width)
                                                           .arg(room)));
                }
                // The arrow stays within the box, right of the text.
                const QRect arrow
                    = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
                QVERIFY(box->rect().contains(arrow));
                QVERIFY(arrow.left() >= field.right());
                ++boxes;
            }
        }
        QCOMPARE(boxes, 8);
    }

    // Three lines of text and an empty line, none of them wrapped.
    void aboutBoxLinesDoNotWrap()
    {
        QStringList lines;
        int room = 0;
        QList<int> widths;
        TBoxAnswerer answerer([&](QMessageBox* box) {
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                room = label->contentsRect().width();
                for (QString line : label->text().split(QLatin1Char('\n'))) {
                    line = line.trimmed();
                    lines << line;
                    widths << label->fontMetrics().horizontalAdvance(line);
                }
            }
            box->button(QMessageBox::Ok)->click();
        });
        fOrvex->mHelpAbout->trigger();
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[2].isEmpty());
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(widths[i] <= room, qPrintable(QString("\"%1\": %2 px in %3 px").arg(lines[i]).arg(widths[i]).arg(room)));
    }
};

KELVARIN_GUI_TEST_MAIN(TestFit)
#include "test_fit.moc"
