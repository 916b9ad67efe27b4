// The drawing layer: kept drawings look like fresh ones and follow every
// change of look, and a field that changes at every tick paints at most once
// a frame, ending on what it shows.
#include "guitest.h"

#include "ui/design.h"
#include "ui/designstyle.h"
#include "ui/framepacer.h"
#include "ui/shape.h"

#include <QElapsedTimer>
#include <QThread>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>

#include <array>

namespace {

// The largest difference of any channel of any pixel; -1 when the sizes differ.
int LargestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

// Two like fields side by side: the first drawn from the program's kept
// panels, the second by the desktop's style afresh.
std::array<QLineEdit*, 2> FieldPair(QWidget& window, QSize size)
{
    QStyle* fresh = static_cast<QProxyStyle*>(DesignStyle())->baseStyle();
    std::array<QLineEdit*, 2> fields{};
    for (int i = 0; i < 2; ++i) {
        fields[i] = new QLineEdit(QStringLiteral("00:00,07"), &window);
        fields[i]->setStyle(i == 0 ? DesignStyle() : fresh);
        fields[i]->setGeometry(QRect(QPoint(10 + 180 * i, 10), size));
    }
    return fields;
}

// Records the text a field shows at each of its paints.
struct TPaintedTexts : QObject {
    QStringList texts;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            texts << static_cast<QLineEdit*>(watched)->text();
        return false;
    }
};

// A field written faster than frames, as a running time is; Show() shows it.
struct TTickingField {
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);

    [[nodiscard]] bool Show()
    {
        window.resize(200, 60);
        field->setGeometry(10, 10, 120, 30);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return Checked([] { QFAIL("the window is not shown"); });
        WaitMs(3 * TFramePacer::FrameMs);
        return true;
    }

    [[nodiscard]] bool Tick(int hundredths)
    {
        return Checked([&] {
            const QString text = QStringLiteral("00:00,%1").arg(hundredths, 2, 10, QLatin1Char('0'));
            ShowText(field, text);
            QCOMPARE(field->text(), text);
            QCoreApplication::processEvents();
            QTest::qSleep(1);
        });
    }
};

} // namespace

class TestDrawing : public QObject {
    Q_OBJECT
private slots:
    // A field drawn from its kept panel against one the desktop's style
    // draws afresh: the same but for the rounding of an antialiased edge.
    void keptPanelLooksFresh_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("cream");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("plain") << false << false << false << true;
        QTest::newRow("focused") << false << false << true << true;
        QTest::newRow("result") << true << true << false << true;
        QTest::newRow("disabled") << false << false << false << false;
    }

    void keptPanelLooksFresh()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, cream);
        QFETCH(bool, focus);
        QFETCH(bool, enabled);
        QWidget window;
        window.resize(400, 100);
        const std::array<QLineEdit*, 2> fields = FieldPair(window, QSize(110, 30));
        for (int i = 0; i < 2; ++i) {
            fields[i]->setReadOnly(readOnly);
            fields[i]->setEnabled(enabled);
            if (cream)
                SetBaseColor(fields[i], Colors::Cream);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window gives the first field the focus; each grab says its own.
        const auto setFocus = [focus](QLineEdit* field) {
            if (focus)
                field->setFocus();
            else
                field->clearFocus();
        };
        for (QLineEdit* field : fields) {
            setFocus(field);
            // Twice: the first paint makes the panel, the second copies it.
            const QImage first = field->grab().toImage();
            const QImage kept = field->grab().toImage();
            QCOMPARE(LargestDifference(first, kept), 0);
        }
        QImage images[2];
        for (int i = 0; i < 2; ++i) {
            setFocus(fields[i]);
            images[i] = fields[i]->grab().toImage();
        }
        const int difference = LargestDifference(images[0], images[1]);
        QVERIFY2(difference >= 0 && difference <= 2, qPrintable(QString::number(difference)));
    }

    // Each look of an LED is drawn for itself: a kept drawing never stands
    // for another colour, pattern or size.
    void ledDrawingFollowsItsLook()
    {
        QWidget window;
        window.resize(200, 200);
        auto* led = new TShape(&window);
        led->setForm(TShape::TForm::Circle);
        led->setGeometry(10, 10, 50, 50);
        led->setPenWidth(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto look = [&](const QColor& color, Qt::BrushStyle style, int side) {
            led->setBrushColor(color);
            led->setBrushStyle(style);
            led->resize(side, side);
            return led->grab().toImage();
        };
        const QImage lit = look(Qt::green, Qt::SolidPattern, 50);
        const QImage hatched = look(Qt::green, Qt::DiagCrossPattern, 50);
        const QImage red = look(Qt::red, Qt::SolidPattern, 50);
        const QImage small = look(Qt::green, Qt::SolidPattern, 40);
        const QImage again = look(Qt::green, Qt::SolidPattern, 50);
        QVERIFY(LargestDifference(lit, hatched) > 0);
        QVERIFY(LargestDifference(lit, red) > 0);
        QCOMPARE(small.size(), QSize(40, 40));
        QCOMPARE(LargestDifference(lit, again), 0);
        // The kept drawing is the circle itself: green inside, white at the corners.
        QCOMPARE(QColor(lit.pixel(25, 25)), QColor(Qt::green));
        QCOMPARE(QColor(lit.pixel(1, 1)), QColor(window.palette().color(QPalette::Window)));
    }

    // A control resized in one direction only is drawn at its new size: a
    // kept drawing stands only for a control of the same width and height.
    void keptDrawingFollowsItsSize_data()
    {
        QTest::addColumn<bool>("led");
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::newRow("LED, taller") << true << QSize(50, 50) << QSize(50, 70);
        QTest::newRow("LED, wider") << true << QSize(50, 50) << QSize(70, 50);
        QTest::newRow("field, taller") << false << QSize(110, 30) << QSize(110, 44);
        QTest::newRow("field, lower") << false << QSize(110, 30) << QSize(110, 22);
        QTest::newRow("field, wider") << false << QSize(110, 30) << QSize(150, 30);
    }

    void keptDrawingFollowsItsSize()
    {
        QFETCH(bool, led);
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        QWidget window;
        window.resize(400, 100);
        if (led) {
            auto* shape = new TShape(&window);
            shape->setForm(TShape::TForm::Circle);
            // A colour of each case's own: its first drawing is made afresh.
            static int cases = 0;
            shape->setBrushColor(QColor(30, 140, 200 + ++cases));
            shape->setGeometry(QRect(QPoint(10, 10), from));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const QImage first = shape->grab().toImage();
            shape->resize(to);
            const QImage resized = shape->grab().toImage();
            // The circle keeps its diameter, the shorter side, and moves to the new middle.
            QImage fresh(resized.size(), resized.format());
            fresh.setDevicePixelRatio(resized.devicePixelRatio());
            fresh.fill(window.palette().color(QPalette::Window));
            QPainter painter(&fresh);
            painter.drawImage(QPointF((to.width() - from.width()) / 2.0, (to.height() - from.height()) / 2.0), first);
            painter.end();
            QCOMPARE(LargestDifference(resized, fresh), 0);
            return;
        }
        const std::array<QLineEdit*, 2> fields = FieldPair(window, from);
        for (QLineEdit* field : fields)
            field->setFocusPolicy(Qt::NoFocus);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        fields[0]->grab();   // the panel of the first size is kept
        for (QLineEdit* field : fields)
            field->resize(to);
        const int difference = LargestDifference(fields[0]->grab().toImage(), fields[1]->grab().toImage());
        QVERIFY2(difference >= 0 && difference <= 2, qPrintable(QString::number(difference)));
    }

    // Changes come faster than frames: the field's text is always current,
    // it paints at most once a frame, and its last text is painted.
    void fieldPaintsAtMostOnceAFrame()
    {
        TTickingField ticking;
        QVERIFY(ticking.Show());
        TPaintedTexts painted;
        ticking.field->installEventFilter(&painted);

        QElapsedTimer time;
        time.start();
        for (int hundredths = 0; hundredths < 60; ++hundredths)
            QVERIFY(ticking.Tick(hundredths));
        const qint64 spent = time.elapsed();
        QVERIFY2(painted.texts.size() <= 1 + spent / TFramePacer::FrameMs + 1,
                 qPrintable(QString("%1 paints in %2 ms").arg(painted.texts.size()).arg(spent)));
        QVERIFY2(painted.texts.size() >= 2, qPrintable(painted.texts.join(' ')));

        WaitMs(3 * TFramePacer::FrameMs);
        QCOMPARE(painted.texts.last(), QStringLiteral("00:00,59"));
    }

    // Two widgets of one window changing in turn, as a running time and an
    // LED do: the window is painted at most once a frame for both, and each
    // ends painted in its last state.
    void windowPaintsBothAtMostOnceAFrame()
    {
        TTickingField ticking;
        QVERIFY(ticking.Show());
        auto* other = new QLineEdit(&ticking.window);
        other->setGeometry(10, 45, 120, 10);
        other->show();
        WaitMs(3 * TFramePacer::FrameMs);
        TPaintedTexts painted, otherPainted;
        ticking.field->installEventFilter(&painted);
        other->installEventFilter(&otherPainted);
        struct TFlushes : QObject {
            int count = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                count += event->type() == QEvent::UpdateRequest;
                return false;
            }
        } flushes;
        ticking.window.installEventFilter(&flushes);

        QElapsedTimer time;
        time.start();
        for (int hundredths = 0; hundredths < 60; ++hundredths) {
            ShowText(other, QString::number(hundredths));
            QVERIFY(ticking.Tick(hundredths));
        }
        const qint64 spent = time.elapsed();
        QVERIFY2(flushes.count <= 1 + spent / TFramePacer::FrameMs + 1,
                 qPrintable(QString("%1 window paints in %2 ms").arg(flushes.count).arg(spent)));

        WaitMs(3 * TFramePacer::FrameMs);
        QCOMPARE(painted.texts.last(), QStringLiteral("00:00,59"));
        QCOMPARE(otherPainted.texts.last(), QStringLiteral("59"));
    }

    // A change waiting for the end of its frame is painted with the change
    // of another control that comes a frame later, which also ends the
    // frame's wait: it is not left unpainted.
    void waitingChangePaintedWithALaterOne()
    {
        QWidget window;
        window.resize(200, 100);
        auto* first = new QLineEdit(&window);
        auto* second = new QLineEdit(&window);
        first->setGeometry(10, 10, 120, 30);
        second->setGeometry(10, 50, 120, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WaitMs(3 * TFramePacer::FrameMs);
        TPaintedTexts painted;
        first->installEventFilter(&painted);
        ShowText(first, QStringLiteral("1"));
        QCoreApplication::processEvents();   // painted at once: a frame begins
        ShowText(first, QStringLiteral("2"));   // within the frame: it waits
        // Busy past the frame's end: its timer cannot run before the next change.
        QThread::msleep(TFramePacer::FrameMs + 5);
        ShowText(second, QStringLiteral("x"));
        WaitMs(3 * TFramePacer::FrameMs);
        QCOMPARE(painted.texts.value(painted.texts.size() - 1), QStringLiteral("2"));
    }

    // Drawn whole at any moment, a frame being waited for or not. A grab is
    // a paint of its own, so it is kept apart from the counting above.
    void fieldDrawnWholeBetweenFrames()
    {
        TTickingField ticking;
        QVERIFY(ticking.Show());
        for (int hundredths = 0; hundredths < 60; ++hundredths) {
            QVERIFY(ticking.Tick(hundredths));
            if (hundredths % 10 == 5) {
                const QImage whole = ticking.window.grab().toImage().copy(ticking.field->geometry());
                QCOMPARE(whole, ticking.field->grab().toImage().convertToFormat(whole.format()));
            }
        }
    }

    // A text written again is no change: nothing is painted.
    void sameTextPaintsNothing()
    {
        QWidget window;
        auto* field = new QLineEdit(QStringLiteral("00:01,00"), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WaitMs(3 * TFramePacer::FrameMs);
        TPaintedTexts painted;
        field->installEventFilter(&painted);
        for (int i = 0; i < 10; ++i)
            ShowText(field, QStringLiteral("00:01,00"));
        WaitMs(3 * TFramePacer::FrameMs);
        QVERIFY2(painted.texts.isEmpty(), qPrintable(painted.texts.join(' ')));
    }
};

QTEST_MAIN(TestDrawing)
#include "test_drawing.moc"
