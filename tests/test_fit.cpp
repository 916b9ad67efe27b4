// Run at 96, 120 and 192 dpi, in English, German, French, Spanish and a
// pseudo-language: texts that must be seen whole are seen whole.
#include "guitest.h"
#include "pseudolanguage.h"

#include "scope/placement.h"
#include "scope/waveforms.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTranslator>

namespace {

// The language the suite runs in, for the messages.
QString Language()
{
    return qEnvironmentVariableIsSet("KELVARIN_PSEUDO_LANGUAGE") ? QStringLiteral("pseudo")
                                                                  : qEnvironmentVariable("LANGUAGE");
}

// Widgets that show a text of their own, shown, of a window.
QList<QWidget*> Shown(QWidget* window)
{
    QList<QWidget*> shown;
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->isVisibleTo(window))
            shown << child;
    return shown;
}

bool Windowed(const QWidget* widget)
{
    return qobject_cast<const QPushButton*>(widget) || qobject_cast<const QLineEdit*>(widget)
        || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

// The line a text box shows cut by its lower edge, scrolled to the top
// and to the end; empty when every line it shows is whole.
QString CutLine(QPlainTextEdit* memo)
{
    QScrollBar* bar = memo->verticalScrollBar();
    const int start = bar->value();
    QString cut;
    for (const int position : {bar->minimum(), bar->maximum()}) {
        bar->setValue(position);
        const int bottom = memo->viewport()->height();
        for (QTextBlock block = memo->document()->begin(); block.isValid() && cut.isEmpty(); block = block.next()) {
            if (!block.isVisible() || !block.layout())
                continue;
            for (int i = 0; i < block.layout()->lineCount(); ++i) {
                const QTextLine line = block.layout()->lineAt(i);
                QTextCursor cursor(block);
                cursor.setPosition(block.position() + line.textStart());
                const double top = memo->cursorRect(cursor).top();
                // A pixel of the line's leading below the edge hides nothing.
                if (top < bottom && top + line.height() > bottom + 1.0) {
                    cut = block.text().mid(line.textStart(), line.textLength()).trimmed();
                    break;
                }
            }
        }
    }
    bar->setValue(start);
    return cut;
}

// Every caption seen whole in its room, in a face no narrower than
// condensed, over no field, list, button or text box beside it; every
// button's caption within the button; every text box shows its whole text
// or scrolls.
void CheckTextsFit(QWidget* window)
{
    const QString where = Language() + QLatin1Char(' ') + window->objectName() + QLatin1Char(' ');
    // Text boxes lay out their text, and show or hide their bars, once shown.
    QCoreApplication::processEvents();
    const QList<QWidget*> shown = Shown(window);
    for (QWidget* widget : shown) {
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty() || label->objectName().startsWith(QLatin1String("qt_")))
                continue;
            if (label->wordWrap()) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(where + label->objectName() + QStringLiteral(" cuts off its last line")));
                continue;
            }
            const int width = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(width <= label->contentsRect().width() + 1,
                     qPrintable(where + QStringLiteral("%1 \"%2\": %3 px in %4 px")
                                             .arg(label->objectName(), label->text())
                                             .arg(width)
                                             .arg(label->contentsRect().width())));
            const int stretch = label->font().stretch();
            QVERIFY2(stretch == QFont::AnyStretch || stretch >= QFont::Condensed,
                     qPrintable(where + QStringLiteral("%1 \"%2\" squeezed to %3 %")
                                             .arg(label->objectName(), label->text())
                                             .arg(stretch)));
            const QRect caption = label->geometry();
            for (QWidget* other : shown)
                if (other != label && other->parentWidget() == label->parentWidget() && Windowed(other)
                    && label->buddy() != other)
                    QVERIFY2(!caption.intersects(other->geometry()),
                             qPrintable(where + QStringLiteral("%1 \"%2\" runs over %3")
                                                     .arg(label->objectName(), label->text(), other->objectName())));
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // Within the button's frame, one pixel each side, as the designed
            // buttons hold their English captions.
            const int text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
            QVERIFY2(text + 2 <= button->width(),
                     qPrintable(where + QStringLiteral("%1 \"%2\": %3 px in %4 px")
                                             .arg(button->objectName(), button->text())
                                             .arg(text)
                                             .arg(button->width())));
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
            // Laid out when shown: a text longer than the box can be scrolled to.
            QScrollBar* bar = memo->verticalScrollBar();
            QVERIFY2(bar->maximum() == 0 || bar->isVisibleTo(memo),
                     qPrintable(where + memo->objectName() + QStringLiteral(" hides its end")));
            const QString cut = CutLine(memo);
            QVERIFY2(cut.isEmpty(), qPrintable(where + memo->objectName() + QStringLiteral(" shows half of \"%1\"").arg(cut)));
        }
    }
}

} // namespace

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

    // Every window, in every form the settings give it, shows its texts whole.
    void everyWindowsTextsFit_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("as set up") << 0;
        QTest::newRow("other settings, two LEDs") << 1;
    }
    void everyWindowsTextsFit()
    {
        QFETCH(int, variant);
        if (variant == 1) {
            fOrvex->mSettingsBistableThreshold->trigger();
            fOrvex->mSettingsMonostableReset->trigger();
            fOrvex->mSettingsAstableDiode->trigger();
            fOrvex->mSettingsOutput2Leds->trigger();
        }
        QVERIFY(ActivateMain());
        CheckTextsFit(fOrvex);
        for (auto [form, opener] : {std::pair<TForm*, QPushButton*>{fBistable, fOrvex->btBistable},
                                    {fMonoStable, fOrvex->btMonostable}, {fAstable, fOrvex->btAstable}}) {
            DriveWindow(form, opener);
            QVERIFY(OpenWindow());
            CheckTextsFit(form);
            if (QTest::currentTestFailed())
                return;
            form->close();
        }
        fWaveforms->show();
        QVERIFY(QTest::qWaitForWindowExposed(fWaveforms));
        CheckTextsFit(fWaveforms);
        // At its least size, and at the sizes it is given beside each
        // circuit on a 1280×800 projector screen.
        QList<QPair<QString, QSize>> sizes{{QStringLiteral("at its minimum"), fWaveforms->minimumSize()}};
        for (TForm* circuit : {static_cast<TForm*>(fMonoStable), static_cast<TForm*>(fAstable)}) {
            const QRect frame(QPoint(0, 0), circuit->frameGeometry().size());
            const QSize border = fWaveforms->frameGeometry().size() - fWaveforms->size();
            const QRect place = PlaceBeside(frame, fWaveforms->size() + border, fWaveforms->minimumSize() + border,
                                            QRect(0, 0, 1280, 800), QRect());
            sizes.append({QStringLiteral("beside %1 on 1280×800").arg(circuit->objectName()), place.size() - border});
        }
        for (const auto& entry : sizes) {
            const QString where = entry.first;
            const QSize size = entry.second;
            fWaveforms->resize(size);
            QVERIFY(WaitFor([&] { return fWaveforms->size() == size.expandedTo(fWaveforms->minimumSize()); }));
            QCoreApplication::processEvents();
            CheckTextsFit(fWaveforms);
            // Every control whole inside the window, none over another.
            QList<QWidget*> controls;
            for (QWidget* child : fWaveforms->findChildren<QWidget*>())
                if (child->isVisibleTo(fWaveforms) && child->parentWidget() == fWaveforms)
                    controls << child;
            for (QWidget* control : controls) {
                QVERIFY2(fWaveforms->rect().contains(control->geometry()),
                         qPrintable(Language() + QStringLiteral(" %1 %2: %3 cut off").arg(where, control->objectName()).arg(size.width())));
                for (QWidget* other : controls)
                    QVERIFY2(other == control || !control->geometry().intersects(other->geometry()),
                             qPrintable(Language() + QStringLiteral(" %1: %2 over %3").arg(where, control->objectName(), other->objectName())));
            }
            if (QTest::currentTestFailed())
                return;
        }
        fWaveforms->close();
        // The Tolerances window with the figures of a calculated one-shot.
        DriveWindow(fMonoStable, fOrvex->btMonostable);
        QVERIFY(OpenWindow());
        Type(fMonoStable, "edC", "100");
        Type(fMonoStable, "edR", "10");
        fMonoStable->btCalc->click();
        fMonoStable->acTolerance->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(fTolerance));
        CheckTextsFit(fTolerance);
        fTolerance->close();
        fMonoStable->close();
    }
};

int main(int argc, char** argv)
{
    return RunGuiTest<TestFit>(argc, argv, [] {
        if (qEnvironmentVariableIsSet("KELVARIN_PSEUDO_LANGUAGE"))
            QCoreApplication::installTranslator(new TPseudoTranslator(qApp));
    });
}
#include "test_fit.moc"
