/*
 * Turns an exception into the text the user reads. The program's own errors are looked up by code
 * in a table of translatable sentences, and the error's values fill their %1 and %2 markers in
 * order. Other exceptions give their what(), and a null pointer gives a translated fallback.
 */
#include "ui/errortext.h"

#include "core/errors.h"

#include <QCoreApplication>

#include <utility>

namespace {

using C = TErrorCode;

// The sentences are only marked here and are translated at lookup under the ErrorText context, so
// the table holds the untranslated source strings.
const std::pair<TErrorCode, const char*> Sentences[] = {
    {C::InvalidFloat, QT_TRANSLATE_NOOP("ErrorText", "%1 is an invalid float")},
    {C::InvalidInteger, QT_TRANSLATE_NOOP("ErrorText", "%1 is an invalid integer")},
    {C::InvalidOperation, QT_TRANSLATE_NOOP("ErrorText", "Invalid floating point operation")},
    {C::Overflow, QT_TRANSLATE_NOOP("ErrorText", "Floating point overflow")},
    {C::DivisionByZero, QT_TRANSLATE_NOOP("ErrorText", "Division by zero")},
    {C::FileNotFound, QT_TRANSLATE_NOOP("ErrorText", "File not found")},
    {C::NotRegularFile, QT_TRANSLATE_NOOP("ErrorText", "resistors.txt is not a regular file")},
    {C::FileTooLarge, QT_TRANSLATE_NOOP("ErrorText", "resistors.txt is larger than 64 KiB")},
    {C::TooManyBaseValues, QT_TRANSLATE_NOOP("ErrorText", "resistors.txt holds more than 24 base values")},
    {C::BaseValueOutside,
     QT_TRANSLATE_NOOP("ErrorText", "resistors.txt line %1: the base value %2 is outside 10 to 99")},
    {C::BaseValueNotGreater,
     QT_TRANSLATE_NOOP("ErrorText", "resistors.txt line %1: the base value %2 is not greater than the one before")},
    {C::WrongValueCount,
     QT_TRANSLATE_NOOP("ErrorText",
                       "resistors.txt gives %1 standard values of at least 2 Ω; the table needs exactly 161")},
};

} // namespace

QString ErrorText(const std::exception* error)
{
    if (!error)
        return QCoreApplication::translate("ErrorText", "Unknown error");
    // Anything not derived from EKelvarinError is shown through its what(), read as UTF-8.
    const auto* own = dynamic_cast<const EKelvarinError*>(error);
    if (!own)
        return QString::fromUtf8(error->what());
    const auto& values = own->Values();
    // A sentence written already, and the system's own description, are shown as they are.
    if (own->Code() == C::Text || own->Code() == C::SystemError)
        return values.empty() ? QString() : QString::fromStdString(values.front());
    for (const auto& [code, sentence] : Sentences) {
        if (code != own->Code())
            continue;
        QString text = QCoreApplication::translate("ErrorText", sentence);
        for (const std::string& value : values) {
            QString shown = QString::fromStdString(value);
            // What the user typed comes quoted; it is shown in the quotes of the user's language.
            if ((own->Code() == C::InvalidFloat || own->Code() == C::InvalidInteger) && shown.size() >= 2
                && shown.startsWith(QLatin1Char('"')) && shown.endsWith(QLatin1Char('"')))
                shown = QCoreApplication::translate("ErrorText", "\"%1\"", "a typed value, quoted in a sentence")
                            .arg(shown.mid(1, shown.size() - 2));
            text = text.arg(shown);
        }
        return text;
    }
    // A code with no sentence in the table falls back to what().
    return QString::fromUtf8(error->what());
}

QString ErrorText(const std::exception& error)
{
    // The reference overload passes an address on, so it never reaches the null branch.
    return ErrorText(&error);
}
