#include "ui/messages.h"

#include "ui/errortext.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

TErrorReporter errorReporter = nullptr;

QMessageBox::Icon IconOf(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Error:
        return QMessageBox::Critical;
    case TMessageKind::Warning:
        return QMessageBox::Warning;
    case TMessageKind::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

void ShowMessage(QWidget* parent, const QString& caption, const QString& text, TMessageKind kind)
{
    QMessageBox box(IconOf(kind), caption, text, QMessageBox::Ok, parent);
    // What the user typed or the file holds is shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

bool ShowErrorReport(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kelvarin"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("errorReport"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton* end = box.addButton(QObject::tr("&End program"), QMessageBox::DestructiveRole);
    // Ending takes a click or the button's mnemonic: the keys that move the
    // focus never land on it, so Enter, Space and Escape always go on.
    end->setAutoDefault(false);
    end->setFocusPolicy(Qt::NoFocus);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == end;
}

void SetErrorReporter(TErrorReporter reporter)
{
    errorReporter = reporter;
}

void ReportError(const std::exception* error)
{
    if (errorReporter)
        errorReporter(error);
    else
        ShowErrorReport(QApplication::activeWindow(),
                        ErrorText(error));
}
