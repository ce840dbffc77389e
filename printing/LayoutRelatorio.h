#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QList>
#include <QPair>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class SaidaImpressao;

// One column of a table: its title, its share of the page width and how its
// cells are aligned (amounts to the right).
struct ColunaTabela {
    QString titulo;
    double peso = 1.0;
    Qt::Alignment alinhamento = Qt::AlignLeft;
};

// The page layout every report is drawn with: the header repeated on each
// page, the footer with the page number, section bands, label and value
// rows, and tables whose rows flow onto the next page with their column
// titles repeated there. Rows are laid down one after the other and never
// measured twice, so a report's time grows with its number of rows.
class LayoutRelatorio {
public:
    // The lines centred at the top of every page and, when given, the
    // taxpayer's name and CPF under them.
    struct Cabecalho {
        QStringList linhas;
        QString nome;
        QString cpf;
    };

    LayoutRelatorio(SaidaImpressao& saida, Cabecalho cabecalho);

    // Starts the document of that name with its first page.
    void iniciar(const QString& nomeDocumento);
    void terminar();

    // A report's title, centred and in bold.
    void titulo(const QString& texto);
    // A section band across the page.
    void secao(const QString& texto);
    // A heading in bold inside a section.
    void subsecao(const QString& texto);
    // "(Valores em Reais)", flush right under a section title.
    void valoresEmReais();
    // "Sem informações", for a section with nothing to show.
    void semInformacoes(const QString& texto = QStringLiteral("Sem informações"));
    // A paragraph, wrapped to the page width; in a fixed-width font, its
    // blanks line columns up.
    void texto(const QString& texto, bool negrito = false, bool monoespacado = false);
    // A caption and an amount flush right.
    void linhaValor(const QString& legenda, double valor, bool negrito = false);
    // A caption and a text flush right.
    void linhaValor(const QString& legenda, const QString& valor, bool negrito = false);
    // Caption and value pairs side by side in equal columns ("CPF:" "123...").
    void campos(const QList<QPair<QString, QString>>& pares);
    // Lines in a fixed-width font inside a frame, their blanks kept (the
    // receipt's stamp).
    void quadro(const QStringList& linhas);
    // A table: its column titles now, then its rows.
    void iniciarTabela(const QList<ColunaTabela>& colunas);
    void linhaTabela(const QStringList& celulas, bool negrito = false);
    void terminarTabela();
    void espaco(double milimetros);
    // A page break unless this much room (millimetres) is left.
    void reservar(double milimetros);
    void novaPagina();

    // An amount as the program writes it: 1.234,50.
    static QString valor(double valor);
    // The month's name, 1 to 12: "Janeiro" ... "Dezembro".
    static QString nomeMes(int mes);
    // The font drawn letter by letter, without ligatures.
    static void semLigaduras(QFont& fonte);

    QPainter& pintor() { return *pintor_; }
    int pagina() const { return pagina_; }

private:
    struct Estilo {
        QFont fonte;
        QFontMetricsF metricas{QFont()};
        // The style's own font file at the device's resolution, for the
        // glyphs of a line drawn without the text engine.
        QRawFont bruta;
        // The advances of the letters below kLetrasGuardadas met so far, by
        // code (negative: not measured yet).
        mutable std::vector<double> avancos;
        // Their glyphs in `bruta`, by code (kGlifoNaoVisto: not looked up
        // yet; 0: the font has none).
        mutable std::vector<quint32> glifos;
    };
    static constexpr char16_t kLetrasGuardadas = 0x250;
    static constexpr quint32 kGlifoNaoVisto = 0xffffffff;

    double mm(double milimetros) const { return milimetros * dpi_ / 25.4; }
    Estilo estilo(double pontos, bool negrito, bool italico = false, bool monoespacado = false) const;
    void iniciarPagina();
    void desenharCabecalho();
    void desenharRodape();
    // Room for `altura`, or a new page (with the table's titles again when
    // a table is open).
    void garantir(double altura);
    // The height of a text wrapped to `largura`; the single-line case is
    // measured without laying the text out.
    double alturaTexto(const Estilo& e, const QString& texto, double largura) const;
    // The width of a text on one line.
    double larguraTexto(const Estilo& e, const QString& texto) const;
    // The advance of a letter below kLetrasGuardadas.
    double avanco(const Estilo& e, char16_t codigo) const;
    // Glyphs of a style's font and where each is drawn on the page.
    struct Glifos {
        QVarLengthArray<quint32, 128> indices;
        QVarLengthArray<QPointF, 128> posicoes;
    };
    // Adds a one-line text from its baseline as the glyphs of the style's
    // font, each after the advances of the ones before it; false, with
    // nothing added, when a letter is not among the kept ones or the font
    // lacks it.
    bool glifos(const Estilo& e, const QPointF& base, const QString& texto, Glifos& linha) const;
    void desenharGlifos(const Estilo& e, const Glifos& linha);
    // The same for one text drawn at once.
    bool desenharGlifos(const Estilo& e, const QPointF& base, const QString& texto);
    // The baseline's start of a one-line text of that width aligned in the
    // box, from its top.
    QPointF inicioUmaLinha(const Estilo& e, const QRectF& caixa, Qt::Alignment alinhamento, double largura) const;
    // The width of a text that fits on one line of `largura`; -1 when it
    // must wrap.
    double larguraUmaLinha(const Estilo& e, const QString& texto, double largura) const;
    // A one-line text of that width, aligned in the box, from its top.
    void desenharUmaLinha(const Estilo& e, const QRectF& caixa, Qt::Alignment alinhamento, const QString& texto,
        double largura);
    // A text in a box with the painter's alignment flags, drawn as the
    // painter would draw it.
    void desenharTexto(const Estilo& e, const QRectF& caixa, int alinhamento, const QString& texto);
    void desenharTitulosTabela();
    QList<double> largurasColunas() const;

    SaidaImpressao& saida_;
    Cabecalho cabecalho_;
    QString nomeDocumento_;
    QPainter* pintor_ = nullptr;
    QPagedPaintDevice* dispositivo_ = nullptr;
    double dpi_ = 72;
    double largura_ = 0;
    double limite_ = 0;
    double y_ = 0;
    int pagina_ = 0;
    Estilo normal_;
    Estilo negrito_;
    Estilo pequeno_;
    Estilo pequenoNegrito_;
    Estilo secao_;
    Estilo titulo_;
    Estilo italico_;
    Estilo mono_;
    Estilo monoNegrito_;
    Estilo monoQuadro_;
    QList<ColunaTabela> colunas_;
    QList<double> larguras_;
    QList<QLineF> separadores_;
    bool emTabela_ = false;
};
