#include "guitest.h"

#include "circuits/ledpanel.h"
#include "ui/shape.h"

#include <QLabel>
#include <QPlainTextEdit>

class TestLedPanel : public QObject {
    Q_OBJECT
private slots:
    void smoke()
    {
        fOrvex->show();
        QVERIFY(QTest::qWaitForWindowActive(fOrvex));
        fOrvex->btBistable->click();
        QVERIFY(QTest::qWaitForWindowActive(fBistable));
        auto* edLeds = fBistable->findChild<QPlainTextEdit*>("edLeds");
        qDebug() << edLeds->toPlainText();
        QVERIFY(edLeds->toPlainText().startsWith("The LED goes on"));
    }
};

KELVARIN_GUI_TEST_MAIN(TestLedPanel)
#include "test_ledpanel.moc"
