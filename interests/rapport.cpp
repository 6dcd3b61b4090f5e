#include "rapport.h"

#include "platform.h"
#include "resultat.h"
#include "units.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace orvik::interests {

namespace {

const QString NomSuite = QStringLiteral("Orvik2 Collège");

/// Draws on the page in millimetres from its top left; fonts in points.
class Page {
public:
    Page(QPainter& painter, const QRectF& page, double pointsParPouce)
        : m_p(painter)
        , m_page(page)
        , m_mm(pointsParPouce / 25.4)
    {
    }

    double largeur() const { return m_page.width() / m_mm; }

    QRectF rect(double gauche, double haut, double largeur, double hauteur) const
    {
        return { m_page.left() + gauche * m_mm, m_page.top() + haut * m_mm, largeur * m_mm, hauteur * m_mm };
    }

    /// One line of plain text, cut with an ellipsis when it is wider than the box.
    void ligne(double gauche, double haut, double largeur, double hauteur, const QString& texte, double points,
        bool gras = false, Qt::Alignment alignement = Qt::AlignLeft, QColor couleur = Qt::black, bool italique = false)
    {
        QFont f = orvik::font(QStringLiteral("Arial"), points, gras, italique);
        m_p.setFont(f);
        m_p.setPen(couleur);
        const QRectF r = rect(gauche, haut, largeur, hauteur);
        const QString coupe = QFontMetricsF(f, m_p.device()).elidedText(texte, Qt::ElideRight, r.width());
        m_p.drawText(r, int(alignement | Qt::AlignVCenter) | Qt::TextSingleLine, coupe);
    }

    /// Plain text wrapped at word boundaries into a column; returns the height it takes (mm).
    double paragraphe(double gauche, double haut, double largeur, const QString& texte, double points,
        bool dessiner = true, bool italique = false)
    {
        const QFont f = orvik::font(QStringLiteral("Arial"), points, false, italique);
        QRectF r = rect(gauche, haut, largeur, 1000);
        const QRectF pris = QFontMetricsF(f, m_p.device()).boundingRect(r, Qt::TextWordWrap | Qt::AlignLeft, texte);
        if (dessiner) {
            m_p.setFont(f);
            m_p.setPen(Qt::black);
            m_p.drawText(r, Qt::TextWordWrap | Qt::AlignLeft, texte);
        }
        return pris.height() / m_mm;
    }

    double hauteurRestante(double haut) const { return m_page.height() / m_mm - haut; }

    void trait(double gauche, double haut, double largeur, QColor couleur)
    {
        m_p.setPen(QPen(couleur, 0.3 * m_mm));
        m_p.drawLine(rect(gauche, haut, largeur, 0).topLeft(), rect(gauche, haut, largeur, 0).topRight());
    }

    void barre(double gauche, double haut, double largeur, double hauteur, double part, QColor couleur)
    {
        const QRectF cadre = rect(gauche, haut, largeur, hauteur);
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(QColor(0xFF, 0xFF, 0xE8));
        m_p.drawRect(cadre);
        if (part > 0) {
            m_p.setBrush(couleur);
            m_p.drawRect(QRectF(cadre.topLeft(), QSizeF(cadre.width() * std::min(part, 1.0), cadre.height())));
        }
        m_p.setBrush(Qt::NoBrush);
        m_p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.2 * m_mm));
        m_p.drawRect(cadre);
    }

private:
    QPainter& m_p;
    QRectF m_page;
    double m_mm;
};

const QColor Titres(0x80, 0x00, 0x80);

/// A heading and its numbered lines, in a column, each line whole (wrapped when it is wider than
/// the column); returns the height used.
double liste(Page& page, double gauche, double haut, double largeur, const QString& titre, const QStringList& lignes)
{
    page.ligne(gauche, haut, largeur, 6, titre, 11, true, Qt::AlignLeft, Titres);
    double y = haut + 7;
    for (int i = 0; i < lignes.size(); ++i)
        y += page.paragraphe(gauche + 3, y, largeur - 3, QStringLiteral("%1. %2").arg(i + 1).arg(lignes[i]), 10) + 0.9;
    return y - haut;
}

} // namespace

void dessinerRapport(QPainter& painter, const QRectF& zone, double pointsParPouce, const Rapport& r)
{
    Page page(painter, zone, pointsParPouce);
    const double L = page.largeur();

    // The heading: the suite, the date, the program, the pupil.
    page.ligne(0, 0, L * 0.6, 9, NomSuite, 18, true, Qt::AlignLeft, QColor(0x1F, 0x6F, 0x2E));
    const QString date = QLocale(QLocale::French, QLocale::France).toString(r.date, QStringLiteral("d MMMM yyyy"));
    page.ligne(L * 0.5, 0, L * 0.5, 9, QStringLiteral("le ") + date, 10, false, Qt::AlignRight);
    page.ligne(0, 10, L, 7, r.programme + QStringLiteral(" : mes résultats"), 14, true, Qt::AlignLeft, Titres);
    double y = 18;
    if (!r.nom.trimmed().isEmpty())
        y += page.paragraphe(0, y + 0.5, L, QStringLiteral("Nom et prénom : ") + r.nom.simplified(), 11) + 2;
    page.trait(0, y + 1, L, QColor(0x80, 0x00, 0x80));
    y += 4;

    // The twelve domains, each with its score drawn as a bar on the program's scale, and written
    // beside it out of the score that fills the bar ("14 / 14").
    page.ligne(0, y, L, 6, QStringLiteral("Mes scores dans les douze domaines d'intérêts"), 12, true, Qt::AlignLeft,
        Titres);
    y += 8;
    const double gaucheBarre = 66, largeurBarre = L - gaucheBarre - 24;
    const QColor couleur = bgr(r.couleurBarres);
    for (int i = 0; i < NombreDomaines; ++i) {
        page.ligne(0, y, gaucheBarre - 2, 5, r.titres[i], 10);
        const double part = r.maxima[i] > 0 ? double(std::max(r.scores[i], 0)) / r.maxima[i] : 0.0;
        page.barre(gaucheBarre, y + 0.5, largeurBarre, 4, part, couleur);
        const QString score = r.maxima[i] > 0 ? QStringLiteral("%1 / %2").arg(r.scores[i]).arg(r.maxima[i])
                                              : QString::number(r.scores[i]);
        page.ligne(gaucheBarre + largeurBarre + 2, y, 22, 5, score, 10, true);
        y += 6;
    }
    // The screen's scale words, each under its band.
    for (int b = 0; b < int(BandesEchelle.size()) - 1; ++b) {
        const double debut = gaucheBarre + largeurBarre * BandesEchelle[b] / LargeurAire;
        const double fin = gaucheBarre + largeurBarre * BandesEchelle[b + 1] / LargeurAire;
        page.ligne(debut, y, fin - debut, 4, MotsEchelle[b], 8, false, Qt::AlignHCenter, QColor(0x80, 0, 0), true);
    }
    y += 8;

    // Dominant interests beside the preferred jobs, then the ranking.
    const double colonne = L / 2;
    double bloc = 0;
    if (!r.dominants.isEmpty())
        bloc = liste(page, 0, y, colonne - 4, QStringLiteral("Mes 3 intérêts dominants"), r.dominants);
    if (!r.preferes.isEmpty())
        bloc = std::max(bloc, liste(page, colonne, y, colonne, QStringLiteral("Mes 3 métiers préférés"), r.preferes));
    y += bloc > 0 ? bloc + 3 : 0;
    if (!r.classement.isEmpty())
        y += liste(page, 0, y, L, QStringLiteral("Mon classement des métiers"), r.classement) + 3;

    // The jobs picked in each domain, each list wrapped beside its domain; a smaller size when the
    // lists would not fit on the page.
    if (std::any_of(r.choix.begin(), r.choix.end(), [](const QString& c) { return !c.isEmpty(); })) {
        page.ligne(0, y, L, 6, QStringLiteral("Les métiers choisis dans chaque domaine (rang du choix entre parenthèses)"),
            11, true, Qt::AlignLeft, Titres);
        y += 7;
        const auto texteChoix = [&](int i) { return r.choix[i].isEmpty() ? QStringLiteral("aucun") : r.choix[i]; };
        const auto hauteur = [&](double points) {
            double h = 0;
            for (int i = 0; i < NombreDomaines; ++i)
                h += page.paragraphe(60, 0, L - 60, texteChoix(i), points, false) + 0.8;
            return h;
        };
        double points = 9;
        while (points > 6 && hauteur(points) > page.hauteurRestante(y))
            points -= 0.5;
        for (int i = 0; i < NombreDomaines; ++i) {
            page.ligne(0, y, 58, points * 0.3528 * 1.17, r.titres[i], points, true);
            y += page.paragraphe(60, y, L - 60, texteChoix(i), points, true, r.choix[i].isEmpty()) + 0.8;
        }
    }
}

bool DialogueImpressionQt::choisir(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialogue(&printer, parent);
    // One page: no page range, selection or current page to choose.
    dialogue.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialogue.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialogue.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialogue.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialogue.exec() == QDialog::Accepted;
}

Impression imprimerRapport(Platform& platform, DialogueImpression& dialogue, QWidget* parent, const Rapport& rapport)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
        QPageLayout::Millimeter));
    printer.setDocName(rapport.programme);
    printer.setCreator(NomSuite);
    if (!dialogue.choisir(printer, parent))
        return Impression::Annulee;

    platform.setPointer(Pointer::Hourglass);
    QPainter painter;
    bool imprime = painter.begin(&printer);
    if (imprime) {
        // The painter's origin is the top left of the printable area.
        const QSizeF zone = printer.pageLayout().paintRectPixels(printer.resolution()).size();
        dessinerRapport(painter, QRectF(QPointF(), zone), printer.resolution(), rapport);
        imprime = painter.end() && printer.printerState() != QPrinter::Error;
    }
    platform.setPointer(Pointer::Default);
    if (!imprime) {
        platform.showError(ErreurImprimante,
            QStringLiteral("Erreur d'imprimante : les résultats n'ont pas pu être imprimés."));
        return Impression::Echouee;
    }
    return Impression::Imprimee;
}

} // namespace orvik::interests
