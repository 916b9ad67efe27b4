#pragma once

// The pseudo-language of the window suites that walk every language.

#include <QRegularExpression>
#include <QString>
#include <QTranslator>

// Every text 40 % longer, its letters accented, its placeholders, access
// keys and line breaks kept: what a long language does to the windows.
// Never shipped; KELVARIN_PSEUDO_LANGUAGE=1 puts it in front of English.
class TPseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        static const QString plain = QStringLiteral("aceinouyAEIOUCNY");
        static const QString accented = QStringLiteral("áçéîñöûÿÁÉÎÖÜÇÑŸ");
        // Figures and symbols ("2", "LED₁", "kΩ") are in no catalogue.
        static const QRegularExpression words(QStringLiteral("[a-z]{2}"));
        if (!QString::fromUtf8(source).contains(words))
            return QString::fromUtf8(source);
        QStringList lines = QString::fromUtf8(source).split(QLatin1Char('\n'));
        for (QString& line : lines) {
            if (line.trimmed().isEmpty())
                continue;
            const qsizetype length = line.size();
            for (qsizetype i = 0; i < line.size(); ++i) {
                if (line[i] == QLatin1Char('%') && i + 1 < line.size() && line[i + 1].isDigit()) {
                    ++i;
                    continue;
                }
                if (const qsizetype at = plain.indexOf(line[i]); at >= 0)
                    line[i] = accented[at];
            }
            // Four more letters for every ten, as words of their own.
            QString extra;
            for (qsizetype i = 0; i < length * 4 / 10; ++i)
                extra += (i % 6 == 5) ? QLatin1Char(' ') : QChar(0x0161);
            line += QLatin1Char(' ') + extra.trimmed();
        }
        return lines.join(QLatin1Char('\n'));
    }
};
