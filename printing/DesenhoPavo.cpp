/*
 * Draws the payment slip on any QPainter, measuring in millimetres converted through the device's
 * logical DPI. desenharPagina splits the page into two copies with a dashed cut line between them,
 * and desenharVia lays out one copy. Its left column holds the header, box 01, the quota line and
 * the ATENÇÃO text; its right column holds boxes 02 to 11. Only when a bar code is given does a
 * strip below carry the typed line and the bars. Each numbered box goes through caixa, which takes
 * its caption from legenda.
 */
#include "DesenhoPavo.h"

#include "CodigoBarrasArrecadacao.h"
#include "LayoutRelatorio.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QStringList>

namespace {

const QString kFamilia = QStringLiteral("DejaVu Sans");
const QString kFamiliaMono = QStringLiteral("DejaVu Sans Mono");

// Millimetres in the painter's device units.
class Medida {
public:
    // The vertical logical DPI is read once per painter. At 300 dpi, 10 mm gives 10 × 300 / 25.4 ≈
    // 118.1 units.
    explicit Medida(const QPainter& p) : dpi_(p.device()->logicalDpiY()) {}
    double operator()(double mm) const { return mm * dpi_ / 25.4; }

private:
    double dpi_;
};

// Every font of the slip passes through LayoutRelatorio::semLigaduras, so the slip's text is drawn
// the same way as the reports' text.
QFont fonte(const QString& familia, double pontos, bool negrito = false)
{
    QFont f(familia);
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    LayoutRelatorio::semLigaduras(f);
    return f;
}

// One numbered box: its caption small in the top-left corner, its content
// under it.
void caixa(QPainter& p, const Medida& mm, const QRectF& r, int numero, const QStringList& conteudo,
    Qt::Alignment alinhamento)
{
    p.setPen(QPen(Qt::black, mm(0.25)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.setFont(fonte(kFamilia, 5.5));
    // The box number is zero-padded to two digits, so box 1 reads "01 NOME/TELEFONE".
    const QString legenda = QStringLiteral("%1 %2").arg(numero, 2, 10, QChar(u'0')).arg(DesenhoPavo::legenda(numero));
    const QRectF areaLegenda(r.left() + mm(1), r.top() + mm(0.6), r.width() - mm(2), mm(5));
    QRectF usada;
    // usada receives the rectangle the caption really took. A caption that wraps onto two lines
    // therefore pushes the content down.
    p.drawText(areaLegenda, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, legenda, &usada);
    if (conteudo.isEmpty())
        return;
    p.setFont(fonte(kFamilia, 8.5, true));
    const double altura = p.fontMetrics().height();
    double y = usada.bottom() + mm(0.4);
    const double folga = r.bottom() - y - altura * conteudo.size();
    // Only right-aligned content (the value boxes) is centred vertically in the space under the
    // caption. Left-aligned content starts right below the caption, and content taller than the
    // room is not moved.
    if (folga > 0 && alinhamento & Qt::AlignRight)
        y += folga / 2;
    for (const QString& linha : conteudo) {
        p.drawText(QRectF(r.left() + mm(1.5), y, r.width() - mm(3), altura), alinhamento | Qt::AlignVCenter, linha);
        y += altura;
    }
}

} // namespace

const QString& DesenhoPavo::legenda(int caixa)
{
    static const QString legendas[] = {
        QString(),
        QStringLiteral("NOME/TELEFONE"),
        QStringLiteral("PERÍODO DE APURAÇÃO"),
        QStringLiteral("NÚMERO DO CPF OU CNPJ"),
        QStringLiteral("CÓDIGO DA RECEITA"),
        QStringLiteral("NÚMERO DE REFERÊNCIA"),
        QStringLiteral("DATA DE VENCIMENTO"),
        QStringLiteral("VALOR DO PRINCIPAL"),
        QStringLiteral("VALOR DA MULTA"),
        QStringLiteral("VALOR DOS JUROS E/OU ENCARGOS DL - 1.025/69"),
        QStringLiteral("VALOR TOTAL"),
        QStringLiteral("AUTENTICAÇÃO BANCÁRIA (Somente nas 1ª e 2ª vias)"),
    };
    // Any number outside 1 to 11 falls back to entry 0, which is an empty caption.
    return legendas[caixa >= 1 && caixa <= 11 ? caixa : 0];
}

const QStringList& DesenhoPavo::linhasAtencao()
{
    static const QStringList linhas = {
        QStringLiteral("É vedado o recolhimento de  tributos e  con-"),
        QStringLiteral("tribuições administrados pela Secretaria  da"),
        QStringLiteral("Okavo cujo valor total  seja infe-"),
        QStringLiteral("rior a R$10,00. Ocorrendo tal situação, adi-"),
        QStringLiteral("cione esse valor ao tributo/contribuição  de"),
        QStringLiteral("mesmo  código de  períodos subseqüentes, até"),
        QStringLiteral("que o total seja igual ou superior a R$10,00. "),
    };
    return linhas;
}

bool DesenhoPavo::desenharPagina(QPainter& p, const QRectF& pagina, const CamposPavo& campos)
{
    const Medida mm(p);
    // The two copies share the page height minus a 10 mm gap. The second copy is anchored to the
    // page's bottom, and the cut line runs through the middle of the gap.
    const double alturaVia = (pagina.height() - mm(10)) / 2;
    const QRectF primeira(pagina.left(), pagina.top(), pagina.width(), alturaVia);
    const QRectF segunda(pagina.left(), pagina.bottom() - alturaVia, pagina.width(), alturaVia);
    bool ok = desenharVia(p, primeira, campos);
    // The cut line between the two copies.
    p.setPen(QPen(Qt::gray, mm(0.3), Qt::DashLine));
    const double meio = pagina.top() + pagina.height() / 2;
    p.drawLine(QPointF(pagina.left(), meio), QPointF(pagina.right(), meio));
    // The second copy is drawn before ok is read, so a failure on the first copy still leaves both
    // on the page. The result is true only when both copies succeed.
    ok = desenharVia(p, segunda, campos) && ok;
    return ok;
}

bool DesenhoPavo::desenharVia(QPainter& p, const QRectF& area, const CamposPavo& campos)
{
    const Medida mm(p);
    p.save();
    p.setPen(Qt::black);
    const bool comBarras = !campos.codigoBarras.isEmpty();
    // Without a bar code the columns take the whole height of the copy. With one, 26 mm are kept
    // at the bottom for the typed line and the bars.
    const double alturaBarras = comBarras ? mm(26) : 0;
    const double alturaColunas = area.height() - alturaBarras;
    // The left column takes 56% of the width and the right column 44%.
    const double largEsq = area.width() * 0.56;
    const double largDir = area.width() - largEsq;
    const double x0 = area.left();
    const double xDir = x0 + largEsq;
    const double y0 = area.top();

    // Header: the ministry, the authority, the slip's long title and its
    // short name.
    const double alturaCabecalho = alturaColunas * 0.22;
    const QRectF cabecalho(x0, y0, largEsq, alturaCabecalho);
    p.setPen(QPen(Qt::black, mm(0.25)));
    p.drawRect(cabecalho);
    const double largNomeCurto = mm(24);
    p.setFont(fonte(kFamilia, 8, true));
    const double linha = p.fontMetrics().height();
    double y = y0 + mm(2);
    p.drawText(QRectF(x0 + mm(2), y, largEsq - largNomeCurto - mm(2), linha), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("MINISTÉRIO DA FAZENDA"));
    y += linha;
    p.drawText(QRectF(x0 + mm(2), y, largEsq - largNomeCurto - mm(2), linha), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("SECRETARIA DA OKAVO"));
    y += linha + mm(1);
    p.setFont(fonte(kFamilia, 6.5));
    p.drawText(QRectF(x0 + mm(2), y, largEsq - largNomeCurto - mm(3), cabecalho.bottom() - y - mm(1)),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        QStringLiteral("Documento de Pagamento de Valores devidos à Okavo"));
    p.setFont(fonte(kFamilia, 20, true));
    p.drawText(QRectF(x0 + largEsq - largNomeCurto, y0, largNomeCurto - mm(2), alturaCabecalho), Qt::AlignCenter,
        kNomeCurto);

    // 01: the name on two lines and the telephone.
    const double alturaNome = alturaColunas * 0.24;
    // The name is cut at 40 characters: characters 41 to 120 go on the second line, and anything
    // past 120 is not shown.
    caixa(p, mm, QRectF(x0, y0 + alturaCabecalho, largEsq, alturaNome), 1,
        {campos.nome.left(40), campos.nome.mid(40, 80), campos.telefone}, Qt::AlignLeft);

    // The quota line.
    const double alturaQuota = alturaColunas * 0.10;
    const QRectF quota(x0, y0 + alturaCabecalho + alturaNome, largEsq, alturaQuota);
    p.setPen(QPen(Qt::black, mm(0.25)));
    p.drawRect(quota);
    p.setFont(fonte(kFamilia, 10, true));
    p.drawText(quota, Qt::AlignCenter, campos.linhaQuota);

    // ATENÇÃO.
    const QRectF atencao(x0, quota.bottom(), largEsq, y0 + alturaColunas - quota.bottom());
    p.drawRect(atencao);
    p.setFont(fonte(kFamilia, 8, true));
    y = atencao.top() + mm(1.5);
    p.drawText(QRectF(atencao.left() + mm(2), y, atencao.width() - mm(4), p.fontMetrics().height()),
        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ATENÇÃO"));
    y += p.fontMetrics().height() + mm(0.5);
    p.setFont(fonte(kFamiliaMono, 7.2));
    const double linhaMono = p.fontMetrics().height();
    // The lines carry their own breaks and are drawn one per row, without wrapping.
    for (const QString& texto : linhasAtencao()) {
        p.drawText(QRectF(atencao.left() + mm(2), y, atencao.width() - mm(3), linhaMono),
            Qt::AlignLeft | Qt::AlignVCenter, texto);
        y += linhaMono;
    }

    // 02 to 11 on the right.
    const double alturaAutenticacao = alturaColunas * 0.20;
    // Box 11 takes 20% of the column height. The nine boxes 02 to 10 share the rest, each getting
    // 0.80 / 9 ≈ 8.9%.
    const double alturaCaixa = (alturaColunas - alturaAutenticacao) / 9;
    const QString valores[] = {campos.periodo, campos.cpf, campos.codigoReceita, campos.referencia,
        campos.vencimento, campos.principal, campos.multa, campos.juros, campos.total};
    for (int i = 0; i < 9; ++i) {
        const QString& v = valores[i];
        // Box numbers run from i + 2, so valores must keep the order of boxes 02 to 10. An empty
        // value draws only the caption.
        caixa(p, mm, QRectF(xDir, y0 + i * alturaCaixa, largDir, alturaCaixa), i + 2,
            v.isEmpty() ? QStringList() : QStringList{v}, Qt::AlignRight);
    }
    caixa(p, mm, QRectF(xDir, y0 + 9 * alturaCaixa, largDir, alturaAutenticacao), 11, {}, Qt::AlignRight);

    bool ok = true;
    if (comBarras) {
        // The typed line above the bars; the bars keep a quiet zone of
        // several millimetres on each side, as a reader needs.
        const double topo = y0 + alturaColunas + mm(2);
        p.setFont(fonte(kFamiliaMono, 9.5, true));
        p.setPen(Qt::black);
        p.drawText(QRectF(x0 + mm(6), topo, area.width() - mm(12), p.fontMetrics().height()),
            Qt::AlignLeft | Qt::AlignVCenter, CodigoBarrasArrecadacao::linhaDigitavel(campos.codigoBarras));
        // The bars sit 8 mm from the left in a 103 × 13 mm rectangle under the typed line, and
        // desenhar stretches the symbol to that width.
        const QRectF barras(x0 + mm(8), topo + p.fontMetrics().height() + mm(1.5), mm(103), mm(13));
        ok = CodigoBarrasArrecadacao::desenhar(p, barras, campos.codigoBarras);
    }
    // The restore undoes the save at the top, so the pens and fonts set here do not stay on the
    // caller's painter.
    p.restore();
    return ok;
}
