/*
 * Picks the language the program speaks and loads its translations. ChooseLanguage walks the
 * user's interface languages in order and stops at English or the first language with a built-in
 * catalogue. InstallTranslations installs the program's catalogue and the toolkit's catalogue on
 * the application. TranslateNow reads the program's catalogue once, without any application
 * object, for messages printed before one exists.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QString Catalogue(const QString& language)
{
    // Catalogues are built into the program as resources; "de" gives ":/i18n/kelvarin_de.qm".
    return QStringLiteral(":/i18n/kelvarin_%1.qm").arg(language);
}

} // namespace

QString ChooseLanguage(const QStringList& uiLanguages)
{
    for (const QString& entry : uiLanguages) {
        // "de-AT", "de_AT.UTF-8" and "de" all ask for German.
        const QString language = entry.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0)
                                     .section(QLatin1Char('.'), 0, 0).toLower();
        // English, C or POSIX ends the search, so an earlier English preference wins: ["en-US",
        // "de"] gives "".
        if (language == QLatin1String("en") || language == QLatin1String("c") || language == QLatin1String("posix"))
            return {};
        // Languages without a catalogue are skipped, and the next one is tried.
        if (!language.isEmpty() && QFile::exists(Catalogue(language)))
            return language;
    }
    return {};
}

void InstallTranslations()
{
    auto* application = QCoreApplication::instance();
    const QString language = ChooseLanguage(QLocale().uiLanguages());
    if (!application || language.isEmpty())
        return;
    // Both translators are parented to the application, which deletes them with itself.
    auto* own = new QTranslator(application);
    if (own->load(Catalogue(language)))
        QCoreApplication::installTranslator(own);
    auto* toolkit = new QTranslator(application);
    // The toolkit's catalogue is optional; a failed load leaves only the program's own.
    if (toolkit->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
}

QString TranslateNow(const char* context, const char* source)
{
    // Loaded on the first call and kept for the rest of the run; it is null in English or when the
    // load fails.
    static const auto* catalogue = [] {
        auto* translator = new QTranslator;
        const QString language = ChooseLanguage(QLocale().uiLanguages());
        if (language.isEmpty() || !translator->load(Catalogue(language))) {
            delete translator;
            return static_cast<QTranslator*>(nullptr);
        }
        return translator;
    }();
    const QString text = catalogue ? catalogue->translate(context, source) : QString();
    // A source with no translation comes back as its own UTF-8 text.
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}
