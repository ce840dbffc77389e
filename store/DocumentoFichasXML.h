#pragma once

#include "ElementoTextoXML.h"
#include "LeitorItensXML.h"

#include <QBuffer>
#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QStringView>
#include <QXmlStreamReader>

#include <functional>
#include <memory>
#include <optional>

// The declaration document, read only as far as it is needed. Opening reads
// the root; asking for a ficha reads on from there with QXmlStreamReader
// until that one is found, each ficha on the way read once into its
// elements (ElementoTextoXML), kept until it is first used, and kept as the
// text it was read from. Saving writes every ficha that was not changed as
// that text, so a save writes again only what changed, and afterwards every
// ficha waits as its text again. The fichas on the way are read rather than
// skipped: QXmlStreamReader reads every character of a ficha it skips, and
// most of the reading's time is that; a ficha skipped would be read again
// when asked for, and writing the delivery file asks for every one.
//
// Only a file whose root is as the store writes it (its one attribute
// declaring the store's namespace as the default) is taken apart; any other
// is read whole into the tree on opening. Damage is reported with the
// file's line and column when the reading reaches it: on opening for a
// file read whole, or when a ficha at or after the damage is asked for. A
// save writes whatever was not read yet as it is, damage and all.
class DocumentoFichasXML {
public:
    // ns: the store's namespace, the default one of its files.
    explicit DocumentoFichasXML(QString ns);
    ~DocumentoFichasXML();

    // Takes the file's bytes; nome is how the corrupted-file message names
    // the file. Raises ERepositorioXMLError when they do not read.
    void carregar(const QByteArray& bytes, const QString& nome);
    void limpar();
    bool isNull() const { return dom_.isNull(); }

    // The document with every ficha loaded, to read or change as a whole
    // (or to fill anew once limpar has emptied it).
    QDomDocument& documento();
    // The document with that ficha loaded; the others may be stand-ins,
    // empty elements that hold their place, so nothing but that ficha may be
    // read or changed in it. An empty name loads none, for a caller that only
    // replaces whole fichas at the root.
    QDomDocument& documentoCom(const QString& ficha);
    // The document has a ficha of that name.
    bool tem(const QString& ficha);
    // Hands the ficha (the root's first child of that name) to ler without
    // loading it into the document. A missing one is created empty in its
    // place, after the ficha named anterior.
    void ler(const QString& ficha, const QString& anterior, const std::function<void(const QDomElement&)>& ler);

    // Hands each child element of a ficha held as text to ler, read from
    // its text without a tree (LeitorItensXML). False, with nothing handed,
    // for a ficha that is missing or loaded in the document: ler() serves it.
    bool lerItens(const QString& ficha, const std::function<void(const ElementoTextoXML&)>& ler);
    // Hands the ficha itself, with its attributes and the elements inside
    // it, to ler; false as lerItens.
    bool lerFicha(const QString& ficha, const std::function<void(const ElementoTextoXML&)>& ler);
    // Hands the ficha's first child element of that name to ler; an empty
    // one of that name when the ficha has none. False as lerItens.
    bool lerFilho(const QString& ficha, const QString& filho, const std::function<void(const ElementoTextoXML&)>& ler);
    // The local names of the ficha's child elements, in order, without
    // building them; false as lerItens.
    bool nomesFilhos(const QString& ficha, QStringList& nomes);

    // Puts the ficha written as text (its element whole) in place of the
    // ficha of that name, or after the ficha named anterior when there is
    // none.
    void substituir(const QString& ficha, const QString& anterior, const QString& texto);
    // Appends the item written as text at the end of the ficha's first child
    // of that name, or of the ficha itself when filho is empty. Nothing is
    // parsed: the items wait beside the ficha's text and go into it, all at
    // once, when the text is next needed. False, with nothing changed, when
    // the ficha or the child is missing or the ficha is loaded in the
    // document: the tree serves it then.
    bool acrescentar(const QString& ficha, const QString& filho, const QString& texto);
    // Puts the child written as text in place of the ficha's first child of
    // that name; false as acrescentar.
    bool substituirFilho(const QString& ficha, const QString& filho, const QString& texto);

    // The document as written to its file (what EscritorXML::bytes gives
    // for the whole tree). Every ficha waits as its text afterwards.
    QByteArray bytes();

private:
    // Items appended to a child of the ficha (to the ficha, with no name)
    // that are not in its text yet.
    struct Acrescimo {
        QString filho;
        QString texto;
    };
    // A ficha of the file, held as its text with a stand-in in its place
    // in the tree, or loaded in the tree.
    struct Ficha {
        QDomElement substituto; // the ficha itself once loaded
        bool carregada = false;
        QString antes;          // what lies before it in the file, after the ficha before
        qsizetype inicio = 0;   // its text in texto_, while it is the one read
        qsizetype tamanho = 0;
        QString proprio;        // the text it was given, once it has one (never empty)
        QList<Acrescimo> acrescimos;
        QStringList filhos;     // the names of its children, once known
        bool filhosConhecidos = false;
        // The ficha as the reading found it, until it is first used or changed.
        std::optional<ElementoTextoXML> lida;
    };
    // Where an element lies in a ficha's text.
    struct Trecho {
        qsizetype inicio = -1;
        qsizetype fim = -1;
        bool vazio = false; // it closes itself
        QString nome;       // as written, prefix and all
    };

    // Reads the next ficha; false at the end of the root.
    bool lerProxima();
    // Reads on until the ficha of that name is in the document (an empty
    // name: to the end).
    void lerAte(const QString& ficha);
    // The ficha of that name while it is held as text; none otherwise.
    Ficha* fichaEmTexto(const QString& ficha);
    // The ficha's text with its appended items put in.
    QStringView textoDe(Ficha& ficha);
    // The ficha's elements: those the reading found, taken, or read from its text.
    ElementoTextoXML elementos(Ficha& ficha);
    // The text between the root's tags, so that it reads as it does inside the file.
    QString envolto(QStringView texto) const;
    // Reads the ficha's text between the root's tags, handing ler the reader
    // on the ficha's start and the length of what comes before the ficha.
    void lerTexto(QStringView texto, const std::function<void(QXmlStreamReader&, qsizetype)>& ler) const;
    // The ficha itself (filho empty), or its first child of that name, in
    // its text; inicio -1 when there is none.
    Trecho trecho(QStringView texto, const QString& filho) const;
    // Parses the ficha's text into a tree of its own document.
    QDomElement arvore(Ficha& ficha, QDomDocument& documento);
    void carregarNoDocumento(qsizetype indice);
    qsizetype indiceDe(const QDomElement& elemento) const;
    // The reading stops at the damage, which every later reading reports.
    [[noreturn]] void falhar(const QXmlStreamReader& leitor);
    // The reader and what it reads from let go: at the root's end, at damage, or on emptying.
    void pararLeitura();
    // The file's text decoded up to that many characters at least; all of it for -1.
    void decodificarAte(qsizetype caracteres);

    QString ns_;
    QString nome_;
    QDomDocument dom_;
    QString texto_;     // the file's text as far as it is decoded, which the fichas not changed are read from
    QByteArray bytes_;  // the file's bytes, which the reader reads on through
    QStringDecoder decodificador_{QStringDecoder::Utf8};
    qsizetype decodificados_ = 0; // the bytes decoded into texto_
    std::unique_ptr<QBuffer> dispositivo_;
    std::unique_ptr<QXmlStreamReader> leitor_; // reads on through the file; none once at its end
    LeitorItensXML leitorItens_;
    qsizetype lido_ = 0; // where the last ficha read ends in texto_
    QString erro_;      // the damage the reading stopped at
    bool inteiro_ = false; // read whole into the tree: not in the store's form
    QList<Ficha> fichas_; // in document order
};
