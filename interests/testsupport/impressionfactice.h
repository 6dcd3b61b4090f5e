// A print dialog for tests: it "chooses" printing to a PDF file, or is cancelled, at once.
#pragma once

#include "rapport.h"

#include <QPrinter>
#include <QProcess>

namespace orvik::testing {

class ImpressionFactice : public interests::DialogueImpression {
public:
    QString fichier;      ///< where the PDF goes
    bool annuler = false; ///< the pupil cancels the dialog
    int appels = 0;

    bool choisir(QPrinter& printer, QWidget*) override
    {
        ++appels;
        if (annuler)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fichier);
        return true;
    }
};

/// The text of a PDF file as the distribution's extractor reads it (pdftotext), layout kept, or in
/// the order it was drawn (a wrapped text's lines one after the other); "" when there is no such
/// file.
inline QString texteDuPdf(const QString& fichier, bool ordreDuDessin = false)
{
    QProcess extracteur;
    extracteur.start(QStringLiteral("pdftotext"),
        { ordreDuDessin ? QStringLiteral("-raw") : QStringLiteral("-layout"), fichier, QStringLiteral("-") });
    if (!extracteur.waitForFinished(30000) || extracteur.exitCode() != 0)
        return {};
    return QString::fromUtf8(extracteur.readAllStandardOutput());
}

} // namespace orvik::testing
