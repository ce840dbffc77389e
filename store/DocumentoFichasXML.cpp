#include "DocumentoFichasXML.h"

#include "DocumentoXML.h"
#include "EscritorXML.h"
#include "LeitorItensXML.h"

#include "core/Excecao.h"

#include <QStringDecoder>


#include <algorithm>
#include <utility>

DocumentoFichasXML::DocumentoFichasXML(QString ns) : ns_(std::move(ns)) {}

DocumentoFichasXML::~DocumentoFichasXML() = default;

void DocumentoFichasXML::limpar()
{
    dom_.clear();
    texto_ = QString();
    pararLeitura();
    decodificados_ = 0;
    lido_ = 0;
    erro_.clear();
    inteiro_ = false;
    fichas_.clear();
}

void DocumentoFichasXML::carregar(const QByteArray& bytes, const QString& nome)
{
    limpar();
    nome_ = nome;
    if (!QByteArrayView(bytes).isValidUtf8()) {
        // The bytes read as they are say where the bad encoding is.
        QXmlStreamReader leitor(bytes);
        while (!leitor.atEnd())
            leitor.readNext();
        throw ERepositorioXMLError(DocumentoXML::mensagemCorrompido(nome_, static_cast<int>(leitor.lineNumber()),
                                                                     static_cast<int>(leitor.columnNumber())));
    }
    // The reader takes the bytes through a device, a block at a time: given
    // the text, it would make UTF-8 of it again and decode all of it at once.
    // The text is decoded as far as the reading has gone: opening a
    // declaration reads its first fichas only. Room for all of it is set
    // aside now (no more characters than bytes), so a view of it stays valid.
    bytes_ = bytes;
    decodificador_ = QStringDecoder(QStringDecoder::Utf8);
    texto_.reserve(bytes_.size());
    dispositivo_ = std::make_unique<QBuffer>(&bytes_);
    dispositivo_->open(QIODevice::ReadOnly);
    leitor_ = std::make_unique<QXmlStreamReader>(dispositivo_.get());
    while (!leitor_->atEnd() && leitor_->readNext() != QXmlStreamReader::StartElement) {
    }
    if (!leitor_->isStartElement())
        falhar(*leitor_);
    const qsizetype fimRaiz = leitor_->characterOffset();
    decodificarAte(fimRaiz);
    const qsizetype inicioRaiz = texto_.lastIndexOf(u'<', fimRaiz - 1);
    const QString nomeRaiz = leitor_->name().toString();
    if (leitor_->prefix().isEmpty()
        && QStringView(texto_).sliced(inicioRaiz, fimRaiz - inicioRaiz) == EscritorXML::inicioRaiz(nomeRaiz, ns_)) {
        dom_.appendChild(dom_.createElementNS(ns_, nomeRaiz));
        lido_ = fimRaiz;
        return;
    }
    // Any other file is read whole.
    decodificarAte(-1);
    pararLeitura();
    const QString todo = std::exchange(texto_, QString());
    try {
        DocumentoXML::carregar(dom_, todo, nome_);
    } catch (const ERepositorioXMLError&) {
        dom_.clear();
        throw;
    }
    inteiro_ = true;
}

void DocumentoFichasXML::decodificarAte(qsizetype caracteres)
{
    constexpr qsizetype kBloco = 1 << 20;
    while ((caracteres < 0 || texto_.size() < caracteres) && decodificados_ < bytes_.size()) {
        const qsizetype bloco = std::min(kBloco, bytes_.size() - decodificados_);
        texto_.append(decodificador_(QByteArrayView(bytes_).sliced(decodificados_, bloco)));
        decodificados_ += bloco;
    }
}

void DocumentoFichasXML::pararLeitura()
{
    leitor_.reset();
    dispositivo_.reset();
    bytes_.clear();
}

void DocumentoFichasXML::falhar(const QXmlStreamReader& leitor)
{
    erro_ = DocumentoXML::mensagemCorrompido(nome_, static_cast<int>(leitor.lineNumber()),
                                             static_cast<int>(leitor.columnNumber()));
    // What was not read is written back as it is.
    decodificarAte(-1);
    pararLeitura();
    throw ERepositorioXMLError(erro_);
}

bool DocumentoFichasXML::lerProxima()
{
    if (!leitor_) {
        if (!erro_.isEmpty())
            throw ERepositorioXMLError(erro_);
        return false;
    }
    QXmlStreamReader& leitor = *leitor_;
    for (;;) {
        switch (leitor.readNext()) {
        case QXmlStreamReader::StartElement: {
            // Attribute values hold no '<': the last one before the end of
            // the start tag opens it.
            decodificarAte(leitor.characterOffset());
            const qsizetype inicio = texto_.lastIndexOf(u'<', leitor.characterOffset() - 1);
            Ficha ficha;
            // Read whole now: the ficha is read through this once, whether
            // it is the one asked for or one on the way to it.
            ficha.lida = leitorItens_.elemento(leitor);
            if (leitor.hasError())
                falhar(leitor);
            const qsizetype fim = leitor.characterOffset();
            decodificarAte(fim);
            ficha.substituto = dom_.createElementNS(ns_, ficha.lida->nome());
            dom_.documentElement().appendChild(ficha.substituto);
            ficha.antes = texto_.mid(lido_, inicio - lido_);
            ficha.inicio = inicio;
            ficha.tamanho = fim - inicio;
            fichas_.append(ficha);
            lido_ = fim;
            return true;
        }
        case QXmlStreamReader::EndElement:
            // The root's end: what follows it must read too.
            while (!leitor.atEnd())
                leitor.readNext();
            if (leitor.hasError())
                falhar(leitor);
            decodificarAte(-1);
            pararLeitura();
            return false;
        case QXmlStreamReader::Invalid:
            falhar(leitor);
        default:
            // Blanks between the fichas, or a comment: they go with the
            // ficha that follows.
            break;
        }
    }
}

void DocumentoFichasXML::lerAte(const QString& ficha)
{
    while ((ficha.isEmpty() || DocumentoXML::filho(dom_.documentElement(), ficha).isNull()) && lerProxima()) {
    }
}

qsizetype DocumentoFichasXML::indiceDe(const QDomElement& elemento) const
{
    for (qsizetype i = 0; i < fichas_.size(); ++i) {
        if (fichas_[i].substituto == elemento)
            return i;
    }
    return -1;
}

DocumentoFichasXML::Ficha* DocumentoFichasXML::fichaEmTexto(const QString& ficha)
{
    lerAte(ficha);
    const qsizetype indice = indiceDe(DocumentoXML::filho(dom_.documentElement(), ficha));
    return indice < 0 || fichas_[indice].carregada ? nullptr : &fichas_[indice];
}

bool DocumentoFichasXML::tem(const QString& ficha)
{
    lerAte(ficha);
    return !DocumentoXML::filho(dom_.documentElement(), ficha).isNull();
}

QStringView DocumentoFichasXML::textoDe(Ficha& ficha)
{
    if (!ficha.acrescimos.isEmpty()) {
        QString texto = (ficha.proprio.isNull() ? QStringView(texto_).sliced(ficha.inicio, ficha.tamanho)
                                                : QStringView(ficha.proprio))
                            .toString();
        for (const Acrescimo& acrescimo : std::exchange(ficha.acrescimos, {})) {
            const Trecho alvo = trecho(texto, acrescimo.filho);
            if (alvo.inicio < 0)
                continue;
            if (alvo.vazio) {
                // "<Lista/>" becomes "<Lista>" + items + "</Lista>".
                texto.replace(alvo.fim - 2, 2, u'>' + acrescimo.texto + EscritorXML::fimElemento(alvo.nome));
            } else {
                texto.insert(texto.lastIndexOf(u'<', alvo.fim - 1), acrescimo.texto);
            }
        }
        ficha.proprio = std::move(texto);
        // The elements read before the items were appended no longer are the ficha.
        ficha.lida.reset();
    }
    return ficha.proprio.isNull() ? QStringView(texto_).sliced(ficha.inicio, ficha.tamanho) : QStringView(ficha.proprio);
}

ElementoTextoXML DocumentoFichasXML::elementos(Ficha& ficha)
{
    if (ficha.lida && ficha.acrescimos.isEmpty())
        return *std::exchange(ficha.lida, std::nullopt);
    ficha.lida.reset();
    ElementoTextoXML lida{QString()};
    lerTexto(textoDe(ficha), [this, &lida](QXmlStreamReader& leitor, qsizetype) { lida = leitorItens_.elemento(leitor); });
    return lida;
}

QString DocumentoFichasXML::envolto(QStringView texto) const
{
    const QString raiz = DocumentoXML::nomeLocal(dom_.documentElement());
    QString documento = EscritorXML::inicioRaiz(raiz, ns_);
    documento.append(texto);
    documento.append(EscritorXML::fimElemento(raiz));
    return documento;
}

void DocumentoFichasXML::lerTexto(QStringView texto, const std::function<void(QXmlStreamReader&, qsizetype)>& ler) const
{
    const qsizetype antes = EscritorXML::inicioRaiz(DocumentoXML::nomeLocal(dom_.documentElement()), ns_).size();
    QXmlStreamReader leitor(envolto(texto));
    if (leitor.readNextStartElement() && leitor.readNextStartElement())
        ler(leitor, antes);
    // A ficha's text read whole when it was found, or written by the
    // store: a fault here is the text's own.
    if (leitor.hasError())
        throw ERepositorioXMLError(DocumentoXML::mensagemCorrompido(nome_, static_cast<int>(leitor.lineNumber()),
                                                                     static_cast<int>(leitor.columnNumber())));
}

DocumentoFichasXML::Trecho DocumentoFichasXML::trecho(QStringView texto, const QString& filho) const
{
    Trecho achado;
    lerTexto(texto, [&achado, &filho, texto](QXmlStreamReader& leitor, qsizetype antes) {
        if (!filho.isEmpty()) {
            for (;;) {
                if (!leitor.readNextStartElement())
                    return;
                if (leitor.name() == filho)
                    break;
                leitor.skipCurrentElement();
            }
        }
        const qsizetype fimInicio = leitor.characterOffset() - antes;
        achado.inicio = texto.first(fimInicio).lastIndexOf(u'<');
        achado.nome = leitor.qualifiedName().toString();
        leitor.skipCurrentElement();
        achado.fim = leitor.characterOffset() - antes;
        // An element that closes itself ends where its start tag does.
        achado.vazio = achado.fim == fimInicio;
    });
    return achado;
}

QDomElement DocumentoFichasXML::arvore(Ficha& ficha, QDomDocument& documento)
{
    DocumentoXML::carregar(documento, envolto(textoDe(ficha)), nome_);
    return documento.documentElement().firstChildElement();
}

void DocumentoFichasXML::carregarNoDocumento(qsizetype indice)
{
    Ficha& ficha = fichas_[indice];
    if (ficha.carregada)
        return;
    QDomDocument apartado;
    const QDomElement carregado = dom_.importNode(arvore(ficha, apartado), true).toElement();
    dom_.documentElement().replaceChild(carregado, ficha.substituto);
    ficha.substituto = carregado;
    ficha.carregada = true;
    ficha.proprio = QString();
    ficha.lida.reset();
}

QDomDocument& DocumentoFichasXML::documento()
{
    lerAte(QString());
    for (qsizetype i = 0; i < fichas_.size(); ++i)
        carregarNoDocumento(i);
    return dom_;
}

QDomDocument& DocumentoFichasXML::documentoCom(const QString& ficha)
{
    lerAte(ficha);
    if (!ficha.isEmpty()) {
        const qsizetype indice = indiceDe(DocumentoXML::filho(dom_.documentElement(), ficha));
        if (indice >= 0)
            carregarNoDocumento(indice);
    }
    return dom_;
}

void DocumentoFichasXML::ler(const QString& ficha, const QString& anterior,
                             const std::function<void(const QDomElement&)>& ler)
{
    lerAte(ficha);
    const QDomElement elemento = DocumentoXML::obterOuCriar(dom_, ns_, ficha, anterior);
    const qsizetype indice = indiceDe(elemento);
    if (indice < 0) {
        ler(elemento);
        return;
    }
    if (fichas_[indice].carregada) {
        ler(elemento);
        return;
    }
    fichas_[indice].lida.reset();
    QDomDocument apartado;
    ler(arvore(fichas_[indice], apartado));
}

bool DocumentoFichasXML::lerItens(const QString& ficha, const std::function<void(const ElementoTextoXML&)>& ler)
{
    Ficha* lida = fichaEmTexto(ficha);
    if (!lida)
        return false;
    const ElementoTextoXML lidos = elementos(*lida);
    for (const ElementoTextoXML& item : lidos.filhos())
        ler(item);
    return true;
}

bool DocumentoFichasXML::lerFicha(const QString& ficha, const std::function<void(const ElementoTextoXML&)>& ler)
{
    Ficha* lida = fichaEmTexto(ficha);
    if (!lida)
        return false;
    ler(elementos(*lida));
    return true;
}

bool DocumentoFichasXML::lerFilho(const QString& ficha, const QString& filho,
                                  const std::function<void(const ElementoTextoXML&)>& ler)
{
    Ficha* lida = fichaEmTexto(ficha);
    if (!lida)
        return false;
    // The ficha's other children are asked for in turn (the lists of a
    // rural side, the holder's and the dependants' income): its elements are
    // kept for them rather than read again from its text for each.
    const ElementoTextoXML todos = elementos(*lida);
    lida->lida = todos;
    // The first of that name, as the tree finds it.
    for (const ElementoTextoXML& e : todos.filhos()) {
        if (e.nome() == filho) {
            ler(e);
            return true;
        }
    }
    ler(ElementoTextoXML(filho));
    return true;
}

bool DocumentoFichasXML::nomesFilhos(const QString& ficha, QStringList& nomes)
{
    Ficha* lida = fichaEmTexto(ficha);
    if (!lida)
        return false;
    // Items appended to a child leave the names as they are: a list that
    // asks for them on every inclusion gets them without its text being
    // made again.
    if (lida->filhosConhecidos) {
        nomes = lida->filhos;
        return true;
    }
    QStringList achados;
    if (lida->lida && lida->acrescimos.isEmpty()) {
        for (const ElementoTextoXML& e : lida->lida->filhos())
            achados << e.nome();
        lida->filhos = achados;
        lida->filhosConhecidos = true;
        nomes = achados;
        return true;
    }
    lerTexto(textoDe(*lida), [&achados](QXmlStreamReader& leitor, qsizetype) {
        while (leitor.readNextStartElement()) {
            achados << leitor.name().toString();
            leitor.skipCurrentElement();
        }
    });
    lida->filhos = achados;
    lida->filhosConhecidos = true;
    nomes = achados;
    return true;
}

void DocumentoFichasXML::substituir(const QString& ficha, const QString& anterior, const QString& texto)
{
    QDomElement raiz = dom_.documentElement();
    // No document loaded: nothing to put it in, and nothing will be written.
    if (raiz.isNull())
        return;
    lerAte(ficha);
    if (inteiro_) {
        DocumentoXML::substituirOuColocar(raiz, DocumentoXML::lerElemento(dom_, ns_, texto, ficha), anterior);
        return;
    }
    const QDomElement atual = DocumentoXML::filho(raiz, ficha);
    const qsizetype indice = indiceDe(atual);
    if (indice >= 0) {
        Ficha& substituida = fichas_[indice];
        if (substituida.carregada) {
            substituida.substituto = dom_.createElementNS(ns_, ficha);
            raiz.replaceChild(substituida.substituto, atual);
            substituida.carregada = false;
        }
        substituida.proprio = texto;
        substituida.acrescimos.clear();
        substituida.filhosConhecidos = false;
        substituida.lida.reset();
        return;
    }
    Ficha nova;
    nova.substituto = dom_.createElementNS(ns_, ficha);
    nova.proprio = texto;
    if (atual.isNull())
        DocumentoXML::colocarApos(raiz, nova.substituto, anterior);
    else
        raiz.replaceChild(nova.substituto, atual);
    fichas_.append(nova);
}

bool DocumentoFichasXML::acrescentar(const QString& ficha, const QString& filho, const QString& texto)
{
    Ficha* alvo = fichaEmTexto(ficha);
    if (!alvo)
        return false;
    if (!filho.isEmpty()) {
        QStringList nomes;
        nomesFilhos(ficha, nomes);
        if (!nomes.contains(filho))
            return false;
    } else {
        // A new child of the ficha itself.
        alvo->filhosConhecidos = false;
    }
    if (!alvo->acrescimos.isEmpty() && alvo->acrescimos.last().filho == filho)
        alvo->acrescimos.last().texto += texto;
    else
        alvo->acrescimos.append({filho, texto});
    return true;
}

bool DocumentoFichasXML::substituirFilho(const QString& ficha, const QString& filho, const QString& texto)
{
    Ficha* alvo = fichaEmTexto(ficha);
    if (!alvo)
        return false;
    // What was appended to that child is in what replaces it.
    alvo->acrescimos.removeIf([&filho](const Acrescimo& a) { return a.filho == filho; });
    QString atual = textoDe(*alvo).toString();
    const Trecho antigo = trecho(atual, filho);
    if (filho.isEmpty() || antigo.inicio < 0)
        return false;
    atual.replace(antigo.inicio, antigo.fim - antigo.inicio, texto);
    alvo->proprio = std::move(atual);
    alvo->lida.reset();
    return true;
}

QByteArray DocumentoFichasXML::bytes()
{
    QDomElement raiz = dom_.documentElement();
    // Nothing of the file held apart, nothing left to read: the tree is the document.
    if (inteiro_ || raiz.isNull() || (fichas_.isEmpty() && !leitor_ && erro_.isEmpty()))
        return EscritorXML::bytes(dom_);

    const QString nomeRaiz = DocumentoXML::nomeLocal(raiz);
    decodificarAte(-1);
    // Written as UTF-8 piece by piece: the whole document as one text would
    // take twice the file's size.
    QByteArray saida;
    saida.reserve(texto_.size() + 4096);
    saida += EscritorXML::declaracaoTexto().toUtf8();
    saida += EscritorXML::inicioRaiz(nomeRaiz, ns_).toUtf8();
    QList<Ficha> fichas;
    for (QDomElement e = raiz.firstChildElement(); !e.isNull();) {
        const QDomElement proximo = e.nextSiblingElement();
        const qsizetype indice = indiceDe(e);
        Ficha ficha = indice >= 0 ? fichas_[indice] : Ficha();
        saida += ficha.antes.toUtf8();
        if (indice >= 0 && !ficha.carregada) {
            saida += textoDe(fichas_[indice]).toUtf8();
            ficha = fichas_[indice];
        } else {
            // A ficha loaded in the tree, or new, waits as its text from now on.
            ficha.proprio = EscritorXML::texto(e);
            ficha.carregada = false;
            ficha.filhosConhecidos = false;
            ficha.lida.reset();
            ficha.substituto = dom_.createElementNS(ns_, DocumentoXML::nomeLocal(e));
            raiz.replaceChild(ficha.substituto, e);
            saida += ficha.proprio.toUtf8();
        }
        fichas.append(ficha);
        e = proximo;
    }
    // What was not read yet goes as it is, the root's end with it.
    if (leitor_ || !erro_.isEmpty())
        saida += QStringView(texto_).sliced(lido_).toUtf8();
    else
        saida += (EscritorXML::fimElemento(nomeRaiz) + u'\n').toUtf8();
    fichas_ = fichas;
    return saida;
}
