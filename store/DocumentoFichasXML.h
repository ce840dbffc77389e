#pragma once

#include "DocumentoXML.h"
#include "ElementoTextoXML.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

// The declaration document, whose fichas wait as the bytes they were read
// from until one is asked for. Opening a large declaration then reads its
// bytes and finds where each ficha begins and ends, without building the
// tree of every ficha; saving writes each ficha that was not changed as its
// bytes, and afterwards every ficha waits as its bytes again, so the next
// save writes again only what changed.
//
// Only a file in the form the store writes is taken apart: the XML
// declaration, a root whose one attribute declares the store's namespace as
// the default, and the fichas one after another, each closing with its own
// name. Anything else loads whole, as before, so a file damaged in its
// structure is reported on opening with its line and column; damage inside
// one ficha (a bad character, say) is reported when that ficha is read, with
// its line and column in the file.
class DocumentoFichasXML {
public:
    // ns: the store's namespace, the default one of its files.
    explicit DocumentoFichasXML(QString ns);

    // Takes the file's bytes; nome is how the corrupted-file message names
    // the file. Raises ERepositorioXMLError when the file does not load.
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
    // The document has a ficha of that name, loaded or waiting.
    bool tem(const QString& ficha) const { return !DocumentoXML::filho(dom_.documentElement(), ficha).isNull(); }
    // Hands the ficha (the root's first child of that name) to ler without
    // loading it into the document: a waiting ficha is parsed apart, once.
    // A missing one is created empty in its place, after the ficha named
    // anterior.
    void ler(const QString& ficha, const QString& anterior, const std::function<void(const QDomElement&)>& ler);

    // Hands each child element of a waiting ficha to ler, read straight
    // from its bytes without a tree (LeitorItensXML), and keeps nothing of
    // them. False, with nothing handed, for a ficha that is missing, loaded,
    // read already, or whose bytes do not read: ler() serves it then.
    bool lerItens(const QString& ficha, const std::function<void(const ElementoTextoXML&)>& ler);
    // Hands the waiting ficha itself, read straight from its bytes with its
    // attributes and the elements inside it, to ler; false, with nothing
    // handed, as lerItens.
    bool lerFicha(const QString& ficha, const std::function<void(const ElementoTextoXML&)>& ler);
    // Hands the waiting ficha's first child element of that name, read
    // straight from its bytes with the elements inside it, to ler; an empty
    // one of that name when the ficha has none. The whole ficha is read once
    // to be sure it reads as its tree would, and each child is handed from
    // that reading the first time it is asked for, read alone after that.
    // False, with nothing handed, as lerItens.
    bool lerFilho(const QString& ficha, const QString& filho, const std::function<void(const ElementoTextoXML&)>& ler);
    // The local names of the waiting ficha's child elements, in order,
    // without reading any of them; false as lerFilho.
    bool nomesFilhos(const QString& ficha, QStringList& nomes);

    // Puts the ficha written as text (its element whole, UTF-8) in place of
    // the ficha of that name, or after the ficha named anterior when there
    // is none. It waits as those bytes, as a ficha read from the file does.
    void substituir(const QString& ficha, const QString& anterior, const QByteArray& texto);

    // Appends the item written as text (its element whole, UTF-8) at the
    // end of the ficha's first child of that name, or of the ficha itself
    // when filho is empty. Nothing is read or parsed: the item waits beside
    // the ficha's bytes and goes into them when they are next needed, so
    // ten thousand items are appended in the time of one. A ficha held as a
    // tree is put back as its text first. False, with nothing changed, when
    // the ficha or the child is missing, when the ficha is empty or not in
    // a form this finds its children in, or when its bytes do not read: the
    // tree serves it then.
    bool acrescentar(const QString& ficha, const QString& filho, const QByteArray& texto);
    // Puts the child written as text in place of the ficha's first child of
    // that name; the rest of the ficha stays as its bytes, and no tree is
    // built. False as acrescentar.
    bool substituirFilho(const QString& ficha, const QString& filho, const QByteArray& texto);

    // The document as written to its file (the same bytes DocumentoXML::bytes
    // gives for the whole tree). Every ficha waits as its bytes afterwards.
    QByteArray bytes();

private:
    // A child element of a ficha, as its bytes among the ficha's.
    struct FilhoFatia {
        QString nome;
        qsizetype inicio = 0;
        qsizetype tamanho = 0;
    };
    // Found once the ficha's bytes have read whole: its children, and
    // where its start tag ends and its end tag begins in its bytes.
    struct Estrutura {
        enum class Estado { NaoLida, Lida, Recusada };
        Estado estado = Estado::NaoLida;
        QList<FilhoFatia> filhos;
        qsizetype fimInicio = 0;
        qsizetype inicioFim = 0;
        // The children read on the way, until each is asked for: reading
        // one again would go through the ficha's bytes a second time.
        QList<ElementoTextoXML> aguardando;
    };

    // Items appended to a child (or to the ficha, with no name) that are not
    // in the ficha's bytes yet.
    struct Acrescimo {
        QString filho;
        QByteArray texto;
    };

    struct Fatia {
        QDomElement substituto; // the stand-in that holds the ficha's place
        qsizetype inicio = 0;   // the ficha's bytes in original_
        qsizetype tamanho = 0;
        // The ficha's tree once read, kept so that it is parsed only once;
        // apartado owns it when it was parsed apart from the document.
        QDomElement lido;
        QDomDocument apartado;
        // The bytes of a ficha put in place as text, until the next save
        // takes them into original_.
        QByteArray proprios;
        Estrutura estrutura;
        QList<Acrescimo> acrescimos;
    };

    // Finds the fichas of a file in the store's form; false for any other.
    bool fatiar(const QByteArray& bytes);
    // The stand-in's ficha, or none when the element is a loaded one.
    qsizetype indiceDe(const QDomElement& elemento) const;
    // The ficha's tree, parsed apart in a document of its own the first
    // time; ERepositorioXMLError with the position in the file when it does
    // not load.
    const QDomElement& lerFatia(Fatia& fatia);
    void carregarNoDocumento(qsizetype indice);
    // Every ficha waiting as the file's bytes, untouched, is loaded by one
    // parse of the whole file, which costs less than parsing each apart and
    // copying it in; false, with nothing changed, otherwise.
    bool carregarDeUmaVez();
    // The ficha of that name while it waits as bytes not yet parsed; none otherwise.
    Fatia* fatiaEmTexto(const QString& ficha);
    // Reads the ficha whole once, keeping its children until they are asked
    // for, and finds where each child lies; false when its bytes do not
    // read, or not in a form this finds its children in.
    bool estruturar(Fatia& fatia) const;
    // Finds where each child lies without reading the ficha whole, for
    // bytes known to read: a tree was parsed from them or written as them.
    bool localizarFilhos(Fatia& fatia) const;
    // The ficha of that name as bytes, with its children found when
    // comFilhos, to be changed in place: a tree held for it is let go (its
    // bytes are what it was read from or written as), and a ficha loaded in
    // the document is written out as its bytes. None when that cannot be done.
    Fatia* fatiaParaEmendar(const QString& ficha, bool comFilhos);
    // A ficha loaded in the document put back as its bytes; -1 when it is
    // empty or holds anything but elements.
    qsizetype devolverAoTexto(const QDomElement& elemento);
    // The items appended to the ficha put into its bytes.
    void consolidar(Fatia& fatia);
    // Replaces the ficha's bytes from de to ate by the parts given; the
    // positions of its children after them move with them.
    void emendar(Fatia& fatia, qsizetype de, qsizetype ate, std::initializer_list<QByteArrayView> partes);
    // The child's span in the ficha's bytes with the text put before its end
    // tag, a child that closes itself opened to take it.
    void acrescentarAoFilho(Fatia& fatia, qsizetype indiceFilho, const QByteArray& texto);
    // Moves the children named filho read on the way, if any, to lidos.
    static bool tomarAguardando(Fatia& fatia, const QString& filho, QList<ElementoTextoXML>& lidos);
    // The ficha's first child named filho, read alone, in lidos; nothing
    // when the ficha has none.
    bool lerSoFilho(const Fatia& fatia, const QString& filho, QList<ElementoTextoXML>& lidos) const;
    QByteArrayView bytesDe(const Fatia& fatia) const;
    // The ficha's bytes between the file's root start tag and the root's end
    // tag, so that it reads as it does inside the file.
    QByteArray envolto(const Fatia& fatia) const;
    // The same for the parts given, one after another.
    QByteArray envolto(std::initializer_list<QByteArrayView> partes) const;
    // The XML declaration and the root's start tag, as the store writes them.
    QByteArray inicioArquivo() const;
    // The root's end tag.
    QByteArray fechoRaiz() const;

    QDomDocument dom_;
    QString ns_;
    QString nome_;
    QByteArray original_;  // the bytes the stand-ins point into
    qsizetype fimRaiz_ = 0; // where the root's start tag ends in original_
    QList<Fatia> fatias_;  // in document order
};
