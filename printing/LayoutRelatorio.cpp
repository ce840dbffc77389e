/*
 * Lays out paged reports from top to bottom on the output's device. A cursor y_ moves down as
 * titles, sections, text, value lines, field rows, boxes and tables are drawn. Before drawing,
 * each block asks garantir for its height. When the block would cross the footer band, novaPagina
 * closes the page with its footer and opens the next one with the header, repeating the column
 * titles inside a table. Text that fits on one line within the kept letters is drawn as glyph runs
 * from per-style caches; any other text goes to QPainter::drawText. iniciar must come first and
 * terminar last.
 */
#include "LayoutRelatorio.h"

#include "SaidaImpressao.h"

#include "core/Formatador.h"

#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QVarLengthArray>

#include <cmath>

namespace {

const QString kFamilia = QStringLiteral("DejaVu Sans");
// The gap between a cell's text and its borders, in millimetres.
constexpr double kFolga = 0.8;
// Height of the footer band at the bottom of each page, in millimetres. limite_ keeps the content
// above it.
constexpr double kAlturaRodape = 8;
// Width of linhaValor's value column, in millimetres, against the page's right edge.
constexpr double kLarguraValor = 38;

} // namespace

LayoutRelatorio::LayoutRelatorio(SaidaImpressao& saida, Cabecalho cabecalho)
    : saida_(saida), cabecalho_(std::move(cabecalho))
{
}

void LayoutRelatorio::semLigaduras(QFont& fonte)
{
    // Latin text drawn without shaping maps each letter to its own glyph:
    // "fi" stays two letters, and the PDF's text reads as typed. It also
    // spares the shaping engine on every cell of a long report.
    fonte.setStyleStrategy(QFont::PreferNoShaping);
    fonte.setHintingPreference(QFont::PreferFullHinting);
}

LayoutRelatorio::Estilo LayoutRelatorio::estilo(double pontos, bool negrito, bool italico, bool monoespacado) const
{
    QFont fonte(monoespacado ? QStringLiteral("DejaVu Sans Mono") : kFamilia);
    fonte.setPointSizeF(pontos);
    fonte.setBold(negrito);
    fonte.setItalic(italico);
    fonte.setStyleHint(QFont::SansSerif);
    semLigaduras(fonte);
    // The metrics and the raw font are taken for dispositivo_, so a style is valid only once
    // iniciar has set the device. The two caches start empty and fill on first use.
    return Estilo{fonte, QFontMetricsF(fonte, dispositivo_), QRawFont::fromFont(QFont(fonte, dispositivo_)), {}, {}};
}

void LayoutRelatorio::iniciar(const QString& nomeDocumento)
{
    nomeDocumento_ = nomeDocumento;
    pintor_ = &saida_.iniciarDocumento(nomeDocumento);
    // The device must be known before the styles below are built, because their metrics depend on
    // its resolution.
    dispositivo_ = &saida_.dispositivo();
    dpi_ = dispositivo_->logicalDpiY();
    largura_ = dispositivo_->width();
    normal_ = estilo(8, false);
    negrito_ = estilo(8, true);
    pequeno_ = estilo(7, false, true);
    pequenoNegrito_ = estilo(7, true);
    secao_ = estilo(8.5, true);
    titulo_ = estilo(11, true);
    italico_ = estilo(8, false, true);
    mono_ = estilo(8, false, false, true);
    monoNegrito_ = estilo(8, true, false, true);
    monoQuadro_ = estilo(8.5, false, false, true);
    // Page numbers restart at 1 for each document, and no table carries over from the previous
    // one.
    pagina_ = 0;
    emTabela_ = false;
    iniciarPagina();
}

void LayoutRelatorio::terminar()
{
    // Clearing emTabela_ keeps column titles from being drawn again. The last footer also draws
    // the page's pending row rules.
    emTabela_ = false;
    desenharRodape();
    saida_.terminarDocumento();
}

void LayoutRelatorio::iniciarPagina()
{
    ++pagina_;
    y_ = 0;
    // Content may reach down to 8 mm above the page's bottom, and the footer is drawn in that
    // band.
    limite_ = dispositivo_->height() - mm(kAlturaRodape);
    desenharCabecalho();
}

void LayoutRelatorio::novaPagina()
{
    // The footer comes first, so the rules collected for this page are drawn on it and not on the
    // next one.
    desenharRodape();
    saida_.novaPagina();
    iniciarPagina();
    // A table that crosses a page gets its column titles again at the top of the new page.
    if (emTabela_)
        desenharTitulosTabela();
}

void LayoutRelatorio::desenharCabecalho()
{
    QPainter& p = *pintor_;
    p.setPen(Qt::black);
    bool primeira = true;
    for (const QString& linha : cabecalho_.linhas) {
        // The first header line is drawn in the title style and the others in bold.
        const Estilo& e = primeira ? titulo_ : negrito_;
        p.setFont(e.fonte);
        const double altura = e.metricas.height();
        desenharTexto(e, QRectF(0, y_, largura_, altura), Qt::AlignHCenter | Qt::AlignVCenter, linha);
        y_ += altura + mm(0.6);
        primeira = false;
    }
    // The name and CPF line appears when either of the two is set.
    if (!cabecalho_.nome.isEmpty() || !cabecalho_.cpf.isEmpty()) {
        y_ += mm(1);
        const double altura = negrito_.metricas.height();
        p.setFont(negrito_.fonte);
        const QString nome = QStringLiteral("NOME: ");
        const QString cpf = QStringLiteral("CPF: ");
        const double largNome = larguraTexto(negrito_, nome);
        const double largCpf = larguraTexto(negrito_, cpf);
        const double largValorCpf = larguraTexto(normal_, cabecalho_.cpf);
        // The CPF label and value are pushed against the right edge. The name gets the space
        // between its label and the CPF, less 4 mm.
        const double xCpf = largura_ - largValorCpf - largCpf;
        desenharTexto(negrito_, QRectF(0, y_, largNome, altura), Qt::AlignLeft | Qt::AlignVCenter, nome);
        desenharTexto(negrito_, QRectF(xCpf, y_, largCpf, altura), Qt::AlignLeft | Qt::AlignVCenter, cpf);
        p.setFont(normal_.fonte);
        const double espacoNome = xCpf - largNome - mm(4);
        // A name well inside its room is drawn whole without asking the text
        // engine to cut it.
        const bool nomeCabe = larguraTexto(normal_, cabecalho_.nome) + 1 <= espacoNome;
        // A name that does not fit its room is cut with an ellipsis at that width.
        desenharTexto(normal_, QRectF(largNome, y_, espacoNome, altura), Qt::AlignLeft | Qt::AlignVCenter,
            nomeCabe ? cabecalho_.nome : normal_.metricas.elidedText(cabecalho_.nome, Qt::ElideRight, espacoNome));
        desenharTexto(normal_, QRectF(xCpf + largCpf, y_, largValorCpf + 1, altura), Qt::AlignLeft | Qt::AlignVCenter,
            cabecalho_.cpf);
        y_ += altura;
    }
    y_ += mm(1.2);
    p.setPen(QPen(Qt::black, mm(0.3)));
    p.drawLine(QPointF(0, y_), QPointF(largura_, y_));
    y_ += mm(2.5);
}

void LayoutRelatorio::desenharRodape()
{
    QPainter& p = *pintor_;
    // The rules between table rows are drawn once per page, so that the
    // rows' text is drawn without a change of pen.
    if (!separadores_.isEmpty()) {
        p.setPen(QPen(QColor(170, 170, 170), mm(0.1)));
        p.drawLines(separadores_);
        separadores_.clear();
    }
    // The footer rule sits 2.5 mm inside the 8 mm band. The document name takes the left 80% of
    // the width and the page number the right 20%.
    const double topo = dispositivo_->height() - mm(kAlturaRodape) + mm(2.5);
    p.setPen(QPen(Qt::black, mm(0.2)));
    p.drawLine(QPointF(0, topo), QPointF(largura_, topo));
    p.setFont(pequeno_.fonte);
    const double altura = pequeno_.metricas.height();
    desenharTexto(pequeno_, QRectF(0, topo + mm(0.8), largura_ * 0.8, altura), Qt::AlignLeft | Qt::AlignVCenter,
        nomeDocumento_);
    desenharTexto(pequeno_, QRectF(largura_ * 0.8, topo + mm(0.8), largura_ * 0.2, altura),
        Qt::AlignRight | Qt::AlignVCenter,
        QStringLiteral("Página %1").arg(pagina_));
}

void LayoutRelatorio::garantir(double altura)
{
    // A block is never split; when it does not fit, it moves whole to a new page.
    if (y_ + altura > limite_)
        novaPagina();
}

void LayoutRelatorio::reservar(double milimetros)
{
    garantir(mm(milimetros));
}

void LayoutRelatorio::espaco(double milimetros)
{
    y_ += mm(milimetros);
    // The gap is not carried over: the next page starts at its top, and its header then moves y_
    // below itself.
    if (y_ > limite_)
        novaPagina();
}

double LayoutRelatorio::larguraUmaLinha(const Estilo& e, const QString& texto, double largura) const
{
    // A result of −1 means the text needs the painter's layout, either because it has a line break
    // or because it is wider than the room.
    if (texto.contains(u'\n'))
        return -1;
    const double medida = larguraTexto(e, texto);
    return medida <= largura ? medida : -1;
}

double LayoutRelatorio::larguraTexto(const Estilo& e, const QString& texto) const
{
    // Drawn without shaping, a text is as wide as its letters' advances
    // added up; those of the Latin letters are measured once per style.
    if (e.avancos.empty())
        e.avancos.assign(kLetrasGuardadas, -1.0);
    double soma = 0;
    for (const QChar c : texto) {
        const char16_t codigo = c.unicode();
        // A control character, or any character past the kept range, makes the whole text be
        // measured by the font metrics instead of by the cache.
        if (codigo < 0x20 || codigo >= kLetrasGuardadas)
            return e.metricas.horizontalAdvance(texto);
        soma += avanco(e, codigo);
    }
    return soma;
}

double LayoutRelatorio::avanco(const Estilo& e, char16_t codigo) const
{
    // The cache is filled with −1 on first use, so a negative entry means the character has not
    // been measured yet.
    double& avanco = e.avancos[codigo];
    if (avanco < 0)
        avanco = e.metricas.horizontalAdvance(QChar(codigo));
    return avanco;
}

bool LayoutRelatorio::glifos(const Estilo& e, const QPointF& base, const QString& texto, Glifos& linha) const
{
    // With an invalid raw font, every text falls back to the painter.
    if (!e.bruta.isValid())
        return false;
    if (e.avancos.empty())
        e.avancos.assign(kLetrasGuardadas, -1.0);
    if (e.glifos.empty())
        e.glifos.assign(kLetrasGuardadas, kGlifoNaoVisto);
    const qsizetype antes = linha.indices.size();
    // The text engine starts a line at its position in 1/64 of a unit, cut
    // toward zero, and adds the advances from there: the same here.
    double x = std::trunc(base.x() * 64) / 64;
    for (const QChar c : texto) {
        const char16_t codigo = c.unicode();
        quint32 glifo = 0;
        if (codigo >= 0x20 && codigo < kLetrasGuardadas) {
            quint32& guardado = e.glifos[codigo];
            if (guardado == kGlifoNaoVisto) {
                int quantos = 1;
                // A character that does not map to exactly one glyph is stored as 0. It is then
                // looked up only once and always falls back after that.
                if (!e.bruta.glyphIndexesForChars(&c, 1, &guardado, &quantos) || quantos != 1)
                    guardado = 0;
            }
            glifo = guardado;
        }
        // A letter not kept, or one the font lacks (the text engine draws it
        // from another font): the whole text is left to the painter.
        if (glifo == 0) {
            // Shrinking back to antes drops only this text's glyphs, so the cells already added to
            // a shared row run stay in place.
            linha.indices.resize(antes);
            linha.posicoes.resize(antes);
            return false;
        }
        linha.indices.append(glifo);
        linha.posicoes.append(QPointF(x, base.y()));
        x += avanco(e, codigo);
    }
    return true;
}

void LayoutRelatorio::desenharGlifos(const Estilo& e, const Glifos& linha)
{
    // An empty run draws nothing, as happens for a row whose cells all wrapped.
    if (linha.indices.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(e.bruta);
    run.setRawData(linha.indices.constData(), linha.posicoes.constData(), static_cast<int>(linha.indices.size()));
    // The positions are already absolute, so the run is drawn from the origin.
    pintor_->drawGlyphRun(QPointF(0, 0), run);
}

bool LayoutRelatorio::desenharGlifos(const Estilo& e, const QPointF& base, const QString& texto)
{
    Glifos linha;
    if (!glifos(e, base, texto, linha))
        return false;
    desenharGlifos(e, linha);
    return true;
}

void LayoutRelatorio::desenharUmaLinha(const Estilo& e, const QRectF& caixa, Qt::Alignment alinhamento,
    const QString& texto, double largura)
{
    if (texto.isEmpty())
        return;
    // Drawn at its baseline: a text known to fit needs no line breaking,
    // and one in the letters kept per style no shaping either.
    const QPointF base = inicioUmaLinha(e, caixa, alinhamento, largura);
    if (!desenharGlifos(e, base, texto))
        pintor_->drawText(base, texto);
}

QPointF LayoutRelatorio::inicioUmaLinha(const Estilo& e, const QRectF& caixa, Qt::Alignment alinhamento,
    double largura) const
{
    double x = caixa.left();
    if (alinhamento & Qt::AlignRight)
        x = caixa.right() - largura;
    else if (alinhamento & Qt::AlignHCenter)
        x = caixa.left() + (caixa.width() - largura) / 2;
    // The baseline is the box's top plus the ascent. The line always sits at the top of the box,
    // with no vertical alignment.
    return QPointF(x, caixa.top() + e.metricas.ascent());
}

void LayoutRelatorio::desenharTexto(const Estilo& e, const QRectF& caixa, int alinhamento, const QString& texto)
{
    // A text on one line well inside the box is placed where the painter's
    // text layout puts it (the line's height at the top, the bottom or the
    // middle of the box; its width from the left, the right or the middle)
    // and drawn as glyphs. Any other (wrapped, clipped, with blanks at an
    // end) is left to the painter.
    const double altura = e.metricas.height();
    const double largura = larguraUmaLinha(e, texto, caixa.width());
    if (largura < 0 || altura > caixa.height() || texto.isEmpty() || texto.front().isSpace()
        || texto.back().isSpace()) {
        pintor_->drawText(caixa, alinhamento, texto);
        return;
    }
    double x = caixa.left();
    // Example: right-aligned, a 40-unit text in a 100-unit box starting at 10 begins at 10 + (100
    // − 40) = 70.
    if (alinhamento & Qt::AlignRight)
        x = caixa.left() + (caixa.width() - largura);
    else if (alinhamento & Qt::AlignHCenter)
        x = caixa.left() + (caixa.width() - largura) / 2;
    double topo = caixa.top();
    if (alinhamento & Qt::AlignBottom)
        topo = caixa.top() + (caixa.height() - altura);
    else if (alinhamento & Qt::AlignVCenter)
        topo = caixa.top() + (caixa.height() - altura) / 2;
    const QPointF base(x, topo + e.metricas.ascent());
    if (!desenharGlifos(e, base, texto))
        pintor_->drawText(caixa, alinhamento, texto);
}

double LayoutRelatorio::alturaTexto(const Estilo& e, const QString& texto, double largura) const
{
    if (!texto.contains(u'\n') && larguraTexto(e, texto) <= largura)
        return e.metricas.height();
    // A wrapped text is measured in a box of the given width and practically unlimited height.
    return e.metricas.boundingRect(QRectF(0, 0, largura, 1e9), Qt::TextWordWrap, texto)
        .height();
}

void LayoutRelatorio::titulo(const QString& texto)
{
    const double altura = alturaTexto(titulo_, texto, largura_) + mm(2);
    // 10 mm beyond the title must fit, so that some content can follow the title on the same page.
    garantir(altura + mm(10));
    pintor_->setFont(titulo_.fonte);
    pintor_->setPen(Qt::black);
    desenharTexto(titulo_, QRectF(0, y_, largura_, altura), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, texto);
    y_ += altura + mm(1);
}

void LayoutRelatorio::secao(const QString& texto)
{
    // Sections, subsections, notes and boxes all end any open table, so later pages do not repeat
    // its titles.
    emTabela_ = false;
    // The grey band is the text's height plus the padding above and below it.
    const double altura = alturaTexto(secao_, texto, largura_ - mm(2 * kFolga)) + mm(2 * kFolga);
    // A title is never left alone at the foot of a page.
    garantir(altura + mm(14));
    y_ += mm(1.5);
    QPainter& p = *pintor_;
    p.fillRect(QRectF(0, y_, largura_, altura), QColor(225, 225, 225));
    p.setPen(QPen(Qt::black, mm(0.2)));
    p.drawRect(QRectF(0, y_, largura_, altura));
    p.setFont(secao_.fonte);
    desenharTexto(secao_, QRectF(mm(kFolga), y_ + mm(kFolga), largura_ - mm(2 * kFolga), altura - mm(2 * kFolga)),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, texto);
    y_ += altura + mm(1.2);
}

void LayoutRelatorio::subsecao(const QString& texto)
{
    emTabela_ = false;
    const double altura = alturaTexto(negrito_, texto, largura_);
    garantir(altura + mm(8));
    y_ += mm(1);
    pintor_->setFont(negrito_.fonte);
    pintor_->setPen(Qt::black);
    desenharTexto(negrito_, QRectF(0, y_, largura_, altura), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texto);
    y_ += altura + mm(0.8);
}

void LayoutRelatorio::valoresEmReais()
{
    const double altura = pequeno_.metricas.height();
    garantir(altura);
    pintor_->setFont(pequeno_.fonte);
    pintor_->setPen(Qt::black);
    desenharTexto(pequeno_, QRectF(0, y_, largura_, altura), Qt::AlignRight | Qt::AlignVCenter,
        QStringLiteral("(Valores em Reais)"));
    y_ += altura + mm(0.5);
}

void LayoutRelatorio::semInformacoes(const QString& texto)
{
    emTabela_ = false;
    const Estilo& e = italico_;
    const double altura = e.metricas.height();
    garantir(altura);
    pintor_->setFont(e.fonte);
    pintor_->setPen(Qt::black);
    desenharTexto(e, QRectF(mm(4), y_, largura_ - mm(4), altura), Qt::AlignLeft | Qt::AlignVCenter, texto);
    y_ += altura + mm(1);
}

void LayoutRelatorio::texto(const QString& texto, bool negrito, bool monoespacado)
{
    // Monospaced text is plain or bold, and so is the proportional text.
    const Estilo& e = monoespacado ? (negrito ? monoNegrito_ : mono_) : negrito ? negrito_ : normal_;
    const double altura = alturaTexto(e, texto, largura_);
    garantir(altura);
    pintor_->setFont(e.fonte);
    pintor_->setPen(Qt::black);
    desenharTexto(e, QRectF(0, y_, largura_, altura), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texto);
    y_ += altura + mm(0.4);
}

QString LayoutRelatorio::valor(double valor)
{
    return Formatador::formataValor(valor);
}

QString LayoutRelatorio::nomeMes(int mes)
{
    static const QStringList nomes = {QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
        QStringLiteral("Abril"), QStringLiteral("Maio"), QStringLiteral("Junho"), QStringLiteral("Julho"),
        QStringLiteral("Agosto"), QStringLiteral("Setembro"), QStringLiteral("Outubro"), QStringLiteral("Novembro"),
        QStringLiteral("Dezembro")};
    // A month outside 1 to 12 gives an empty name.
    return mes >= 1 && mes <= 12 ? nomes[mes - 1] : QString();
}

void LayoutRelatorio::linhaValor(const QString& legenda, double v, bool negrito)
{
    linhaValor(legenda, valor(v), negrito);
}

void LayoutRelatorio::linhaValor(const QString& legenda, const QString& valor, bool negrito)
{
    const Estilo& e = negrito ? negrito_ : normal_;
    const double larguraValor = mm(kLarguraValor);
    const double larguraLegenda = largura_ - larguraValor - mm(2);
    // The row's height follows the wrapped caption. The value always takes one line at the top of
    // the row.
    const double altura = alturaTexto(e, legenda, larguraLegenda - mm(2)) + mm(0.8);
    garantir(altura);
    QPainter& p = *pintor_;
    p.setFont(e.fonte);
    p.setPen(Qt::black);
    desenharTexto(e, QRectF(mm(2), y_ + mm(0.4), larguraLegenda - mm(2), altura),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, legenda);
    desenharTexto(e, QRectF(largura_ - larguraValor, y_ + mm(0.4), larguraValor, e.metricas.height()),
        Qt::AlignRight | Qt::AlignVCenter, valor);
    p.setPen(QPen(QColor(190, 190, 190), mm(0.1), Qt::DotLine));
    // Each value line ends with a light dotted rule that runs from 2 mm in to the right edge.
    p.drawLine(QPointF(mm(2), y_ + altura), QPointF(largura_, y_ + altura));
    y_ += altura;
}

void LayoutRelatorio::campos(const QList<QPair<QString, QString>>& pares)
{
    if (pares.isEmpty())
        return;
    // Every pair gets an equal share of the width: three pairs on 600 units get 200 each. The row
    // is as tall as its tallest wrapped value.
    const double largura = largura_ / pares.size();
    double altura = 0;
    QList<double> largurasLegenda;
    for (const auto& [legenda, valor] : pares) {
        // A caption's width includes one trailing space, which separates it from its value.
        const double larg = larguraTexto(negrito_, legenda + u' ');
        largurasLegenda << larg;
        altura = qMax(altura, alturaTexto(normal_, valor, largura - larg - mm(3)));
    }
    altura += mm(0.8);
    garantir(altura);
    QPainter& p = *pintor_;
    p.setPen(Qt::black);
    double x = 0;
    for (qsizetype i = 0; i < pares.size(); ++i) {
        p.setFont(negrito_.fonte);
        desenharTexto(negrito_, QRectF(x + mm(2), y_ + mm(0.4), largurasLegenda[i], negrito_.metricas.height()),
            Qt::AlignLeft | Qt::AlignVCenter, pares[i].first);
        p.setFont(normal_.fonte);
        desenharTexto(normal_,
            QRectF(x + mm(2) + largurasLegenda[i], y_ + mm(0.4), largura - largurasLegenda[i] - mm(3), altura),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, pares[i].second);
        x += largura;
    }
    y_ += altura;
}

void LayoutRelatorio::quadro(const QStringList& linhas)
{
    emTabela_ = false;
    const Estilo& e = monoQuadro_;
    const QFont& fonte = e.fonte;
    const QFontMetricsF& metricas = e.metricas;
    // The box is as tall as its lines plus 2 mm above and below them. The lines are not wrapped.
    const double altura = metricas.height() * linhas.size() + mm(4);
    garantir(altura + mm(2));
    y_ += mm(1);
    QPainter& p = *pintor_;
    p.setPen(QPen(Qt::black, mm(0.3)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, y_, largura_, altura));
    p.setFont(fonte);
    double y = y_ + mm(2);
    for (const QString& linha : linhas) {
        desenharTexto(e, QRectF(mm(3), y, largura_ - mm(6), metricas.height()), Qt::AlignLeft | Qt::AlignVCenter,
            linha);
        y += metricas.height();
    }
    y_ += altura + mm(1.5);
}

QList<double> LayoutRelatorio::largurasColunas() const
{
    double soma = 0;
    for (const ColunaTabela& c : colunas_)
        soma += c.peso;
    QList<double> larguras;
    for (const ColunaTabela& c : colunas_)
        larguras << largura_ * c.peso / soma;
    return larguras;
}

void LayoutRelatorio::iniciarTabela(const QList<ColunaTabela>& colunas)
{
    colunas_ = colunas;
    larguras_ = largurasColunas();
    // The titles and a first row stay together.
    double altura = 0;
    for (qsizetype i = 0; i < colunas_.size(); ++i)
        altura = qMax(altura, alturaTexto(pequenoNegrito_, colunas_[i].titulo, larguras_[i] - mm(2 * kFolga)));
    // The titles' height plus two body lines is reserved, so the titles never end a page alone.
    garantir(altura + mm(2 * kFolga) + normal_.metricas.height() * 2);
    emTabela_ = true;
    desenharTitulosTabela();
}

void LayoutRelatorio::desenharTitulosTabela()
{
    double altura = 0;
    for (qsizetype i = 0; i < colunas_.size(); ++i)
        altura = qMax(altura, alturaTexto(pequenoNegrito_, colunas_[i].titulo, larguras_[i] - mm(2 * kFolga)));
    altura += mm(2 * kFolga);
    QPainter& p = *pintor_;
    p.fillRect(QRectF(0, y_, largura_, altura), QColor(242, 242, 242));
    p.setPen(QPen(Qt::black, mm(0.15)));
    p.drawLine(QPointF(0, y_), QPointF(largura_, y_));
    p.drawLine(QPointF(0, y_ + altura), QPointF(largura_, y_ + altura));
    p.setFont(pequenoNegrito_.fonte);
    double x = 0;
    for (qsizetype i = 0; i < colunas_.size(); ++i) {
        // Titles sit at the bottom of their cells, so short titles line up with the last line of
        // long wrapped ones.
        desenharTexto(pequenoNegrito_,
            QRectF(x + mm(kFolga), y_ + mm(kFolga), larguras_[i] - mm(2 * kFolga), altura - mm(2 * kFolga)),
            colunas_[i].alinhamento | Qt::AlignBottom | Qt::TextWordWrap, colunas_[i].titulo);
        x += larguras_[i];
    }
    y_ += altura;
}

void LayoutRelatorio::linhaTabela(const QStringList& celulas, bool negrito)
{
    const Estilo& e = negrito ? negrito_ : normal_;
    // Cells beyond the column count are ignored, and missing cells leave their columns empty.
    const qsizetype n = qMin(celulas.size(), colunas_.size());
    // Each cell is measured once: its width decides whether it wraps and,
    // when it does not, where it is drawn.
    QVarLengthArray<double, 16> larguras(n);
    double altura = e.metricas.height();
    for (qsizetype i = 0; i < n; ++i) {
        const double espaco = larguras_[i] - mm(2 * kFolga);
        larguras[i] = larguraUmaLinha(e, celulas[i], espaco);
        if (larguras[i] < 0)
            altura = qMax(altura, alturaTexto(e, celulas[i], espaco));
    }
    // Example: with 0.8 mm of padding, a row is one text line plus 2 × 0.8 − 0.6 = 1.0 mm. The
    // cell boxes below are raised 0.3 mm and grown 0.6 mm to match.
    altura += mm(2 * kFolga) - mm(0.6);
    garantir(altura);
    QPainter& p = *pintor_;
    p.setFont(e.fonte);
    p.setPen(Qt::black);
    // The row's one-line cells go together as one run of glyphs: one text
    // object per row in the PDF rather than one per cell.
    Glifos linha;
    double x = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QRectF caixa(x + mm(kFolga), y_ + mm(kFolga) - mm(0.3), larguras_[i] - mm(2 * kFolga),
            altura - mm(2 * kFolga) + mm(0.6));
        if (larguras[i] < 0)
            p.drawText(caixa, colunas_[i].alinhamento | Qt::AlignTop | Qt::TextWordWrap, celulas[i]);
        else if (!glifos(e, inicioUmaLinha(e, caixa, colunas_[i].alinhamento, larguras[i]), celulas[i], linha))
            desenharUmaLinha(e, caixa, colunas_[i].alinhamento, celulas[i], larguras[i]);
        x += larguras_[i];
    }
    desenharGlifos(e, linha);
    // The rule under the row is only collected here. desenharRodape draws all of a page's rules at
    // once.
    separadores_.append(QLineF(0, y_ + altura, largura_, y_ + altura));
    y_ += altura;
}

void LayoutRelatorio::terminarTabela()
{
    emTabela_ = false;
    // Closing a table leaves 1.5 mm of space below it and draws no rule.
    y_ += mm(1.5);
}
