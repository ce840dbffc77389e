/*
 * Draws text as a row of seven-segment cells. paintEvent folds each point or comma into the cell
 * before it and pads with blank cells on the left up to the cell count. It keeps only the
 * rightmost cells, sizes each one from the widget, and draws every segment lit or unlit, then the
 * slash and the dot. Each setter stores its value and repaints; those that change the cell count
 * or spacing also ask the layout for a new size.
 */
#include "TLCD.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Segments a (top), b (upper right), c (lower right), d (bottom), e (lower
// left), f (upper left), g (middle); the slash is drawn apart.
enum Segmento : unsigned { A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64, Barra = 128 };

unsigned segmentos(QChar c)
{
    switch (c.unicode()) {
    case u'0': case u'O': return A | B | C | D | E | F;
    case u'1': return B | C;
    case u'2': return A | B | D | E | G;
    case u'3': return A | B | C | D | G;
    case u'4': return B | C | F | G;
    case u'5': return A | C | D | F | G;
    case u'6': return A | C | D | E | F | G;
    case u'7': return A | B | C;
    case u'8': return A | B | C | D | E | F | G;
    case u'9': return A | B | C | D | F | G;
    case u'-': return G;
    case u'E': return A | D | E | F | G;
    case u'e': return A | B | D | E | F | G;
    case u'r': return E | G;
    case u'o': return C | D | E | G;
    case u'v': case u'u': case u'w': return C | D | E;
    case u'U': return B | C | D | E | F;
    case u'f': case u'F': return A | E | F | G;
    case u'l': case u'L': return D | E | F;
    case u'n': return C | E | G;
    case u'd': return B | C | D | E | G;
    case u'/': return Barra;
    // Any character not listed, the blank among them, lights nothing, so its cell shows all seven
    // segments unlit.
    default: return 0;
    }
}

// One segment as a six-sided bar between two points of its axis.
QPolygonF barra(QPointF de, QPointF ate, qreal espessura)
{
    const qreal m = espessura / 2;
    // A horizontal bar runs left to right with pointed ends at both points. Any other bar is drawn
    // as a vertical bar from the upper point down, its sides half the thickness to each side of
    // the axis and its ends pointed.
    if (de.y() == ate.y()) {
        return QPolygonF({de, {de.x() + m, de.y() - m}, {ate.x() - m, ate.y() - m}, ate, {ate.x() - m, ate.y() + m},
                          {de.x() + m, de.y() + m}});
    }
    return QPolygonF({de, {de.x() + m, de.y() + m}, {ate.x() + m, ate.y() - m}, ate, {ate.x() - m, ate.y() - m},
                      {de.x() - m, de.y() + m}});
}

// One display position: a character plus whether a point or a comma followed it.
struct Celula {
    QChar caractere;
    bool ponto = false;
    bool virgula = false;
};

} // namespace

TLCD::TLCD(QWidget* pai) : QWidget(pai)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void TLCD::setTexto(const QString& texto)
{
    texto_ = texto;
    update();
}

void TLCD::setCorAcesa(const QColor& cor)
{
    corAcesa_ = cor;
    update();
}

void TLCD::setCorApagada(const QColor& cor)
{
    corApagada_ = cor;
    update();
}

void TLCD::setDigitos(int digitos)
{
    // At least one cell, since paintEvent divides by the count; the spacing is never negative.
    digitos_ = qMax(1, digitos);
    updateGeometry();
    update();
}

void TLCD::setEspacamento(int espacamento)
{
    espacamento_ = qMax(0, espacamento);
    updateGeometry();
    update();
}

QSize TLCD::sizeHint() const
{
    // With the defaults, 13 cells of 20 plus 4 pixels and 4 on each side give 320 by 48.
    return {digitos_ * (20 + espacamento_) + 2 * espacamento_, 48};
}

QSize TLCD::minimumSizeHint() const
{
    return {digitos_ * (10 + espacamento_) + 2 * espacamento_, 28};
}

void TLCD::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton)
        emit pressionado();
    QWidget::mousePressEvent(evento);
}

void TLCD::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.fillRect(rect(), QColor(0x10, 0x18, 0x10));

    // The cells from the text: separators light the dot of the cell before.
    QList<Celula> celulas;
    for (const QChar c : texto_) {
        // A separator with no cell before it, such as a leading point, becomes a cell of its own
        // and shows blank.
        if ((c == u'.' || c == u',') && !celulas.isEmpty()) {
            (c == u'.' ? celulas.last().ponto : celulas.last().virgula) = true;
            continue;
        }
        celulas.append({c});
    }
    while (celulas.size() < digitos_)
        celulas.prepend({QChar(u' ')});
    // Text with more cells than digitos_ loses its leftmost cells, so the text stays
    // right-aligned. Example: "      1.234,50" folds into 12 cells and gets one blank in front.
    const qsizetype primeira = celulas.size() - digitos_;

    const qreal margem = espacamento_ + 2;
    const qreal largura = (width() - 2 * margem) / digitos_;
    const qreal altura = height() - 2 * margem;
    // Cells keep the shape of a digit however wide the window is.
    const qreal celula = qMin(largura, altura * 0.62);
    // Example at 320 by 48 with the defaults: margem 6, largura about 23.7, altura 36, so celula
    // is 22.32, the row starts about 23.8 pixels from the left, and espessura is about 2.9.
    const qreal inicio = width() - margem - celula * digitos_;
    const qreal espessura = qMax(1.5, celula * 0.13);
    pintor.setPen(Qt::NoPen);
    for (int i = 0; i < digitos_; ++i) {
        const Celula& c = celulas[primeira + i];
        const unsigned acesos = segmentos(c.caractere);
        const qreal x = inicio + i * celula;
        const qreal esquerda = x + espessura;
        const qreal direita = x + celula - espacamento_ - espessura;
        // The digit keeps the same 0.62 ratio and is centred vertically in the space above and
        // below it.
        const qreal alturaDigito = qMin(altura, celula / 0.62);
        const qreal acima = margem + (altura - alturaDigito) / 2;
        const qreal topo = acima + espessura / 2;
        const qreal base = acima + alturaDigito - espessura * 1.2;
        const qreal meio = (topo + base) / 2;
        const QList<QPair<unsigned, QPolygonF>> todos = {
            {A, barra({esquerda, topo}, {direita, topo}, espessura)},
            {B, barra({direita, topo}, {direita, meio}, espessura)},
            {C, barra({direita, meio}, {direita, base}, espessura)},
            {D, barra({esquerda, base}, {direita, base}, espessura)},
            {E, barra({esquerda, meio}, {esquerda, base}, espessura)},
            {F, barra({esquerda, topo}, {esquerda, meio}, espessura)},
            {G, barra({esquerda, meio}, {direita, meio}, espessura)},
        };
        for (const auto& [segmento, forma] : todos) {
            pintor.setBrush(acesos & segmento ? corAcesa_ : corApagada_);
            pintor.drawPolygon(forma);
        }
        if (acesos & Barra) {
            // The slash runs from lower left to upper right as a round-capped line; the pen is
            // removed again so the following shapes are only filled.
            pintor.setPen(QPen(corAcesa_, espessura, Qt::SolidLine, Qt::RoundCap));
            pintor.drawLine(QPointF(esquerda, base), QPointF(direita, topo));
            pintor.setPen(Qt::NoPen);
        }
        // The dot sits in the gap after the cell; a comma adds its tail.
        const QPointF ponto(direita + espessura * 0.9 + espacamento_ / 2.0, base);
        // Every cell draws its dot, unlit when no separator followed it.
        pintor.setBrush(c.ponto || c.virgula ? corAcesa_ : corApagada_);
        pintor.drawEllipse(ponto, espessura * 0.6, espessura * 0.6);
        if (c.virgula) {
            pintor.setPen(QPen(corAcesa_, espessura * 0.6, Qt::SolidLine, Qt::RoundCap));
            pintor.drawLine(ponto, ponto + QPointF(-espessura * 0.6, espessura * 1.4));
            pintor.setPen(Qt::NoPen);
        }
    }
}
