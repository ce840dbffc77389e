#pragma once

// The entry points of the readers of the files the program keeps for itself
// but that a user, a crash or another program may have damaged: the reference
// tables, VAXO2003.INI and the XML store (the register and a declaration's
// DEC, GC and VC documents). The first byte of the input chooses the file;
// the rest is its content.

#include "EntradasFuzz.h"

#include "core/ArquivoIni.h"
#include "core/Excecao.h"
#include "store/DocumentoFichasXML.h"
#include "core/TIni.h"
#include "delivery/GeradorTXT.h"
#include "delivery/ImportadorTXT.h"
#include "tables/RepositorioTabelasArquivo.h"
#include "tables/TDefRepositorios.h"

#include <functional>

namespace EntradasFuzz {

// The declaration every store seed was taken from: restored once from this
// delivery file into a model data folder, which each run copies.
inline QString arquivoModeloArmazem()
{
#ifdef VAXO_FUZZ_MODELO_ARMAZEM
    return QStringLiteral(VAXO_FUZZ_MODELO_ARMAZEM);
#else
    return QStringLiteral("tests/data/entrega/22233344405-VAXO-2003-2002-ORIGI.DEC");
#endif
}

inline void copiarPasta(const QString& origem, const QString& destino)
{
    QDir(destino).removeRecursively();
    QDir().mkpath(destino);
    const QDir pasta(origem);
    for (const QFileInfo& item : pasta.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString alvo = destino + u'/' + item.fileName();
        if (item.isDir())
            copiarPasta(item.filePath(), alvo);
        else
            QFile::copy(item.filePath(), alvo);
    }
}

// One table of the catalogue, chosen by the first byte, with the rest as its
// file; the second bit of the first byte says whether a wrong checksum is
// let through, so damaged content also reaches the columns and the groups.
inline void tabela(const std::uint8_t* dados, std::size_t tamanho)
{
    if (tamanho == 0)
        return;
    static const QString pastaCopia = [] {
        const QString destino = pasta().filePath(QStringLiteral("TabelasBase"));
        copiarPasta(pastaTabelas(), destino);
        return destino;
    }();
    static const QList<int> numeros = TDefRepositorios::getNumeros();
    const int numero = numeros[dados[0] % numeros.size()];
    const bool ignorarChecksum = (dados[0] / numeros.size()) % 2 == 1;

    RepositorioTabelasArquivo modelo(pastaCopia);
    const QString caminho = modelo.getNomeArquivo(numero);
    const QByteArray original = [&] {
        QFile arquivo(caminho);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }();
    {
        QFile arquivo(caminho);
        if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            arquivo.write(reinterpret_cast<const char*>(dados + 1), static_cast<qint64>(tamanho - 1));
    }

    RepositorioTabelasArquivo repositorio(pastaCopia);
    repositorio.setIgnorarChecksum(ignorarChecksum);
    const auto percorrer = [](const std::shared_ptr<IIteratorTabela>& cursor) {
        while (ElementoTabela* elemento = cursor->proximo())
            (void)elemento->getDescricao().size();
    };
    const std::function<std::shared_ptr<IIteratorTabela>()> leituras[] = {
        [&] { return repositorio.recuperarNaturezaOcupacao(); },
        [&] { return repositorio.recuperarOcupacaoPrincipal(); },
        [&] { return repositorio.recuperarUFs(); },
        [&] { return repositorio.recuperarPaises(); },
        [&] { return repositorio.recuperarDependencias(); },
        [&] { return repositorio.recuperarTipoBens(); },
        [&] { return repositorio.recuperarTipoBensAR(); },
        [&] { return repositorio.recuperarTipoDivida(); },
        [&] { return repositorio.recuperarTipoPagamentos(); },
        [&] { return repositorio.recuperarTipoAtividadesRurais(); },
        [&] { return repositorio.recuperarCondicoesExploracao(); },
        [&] { return repositorio.recuperarBancos(); },
    };
    for (const auto& leitura : leituras) {
        try {
            percorrer(leitura());
        } catch (const Excecao&) {
        }
    }
    try {
        const auto representacoes = repositorio.recuperarRepresentacoes();
        while (representacoes->proximo() != nullptr) {
        }
    } catch (const Excecao&) {
    }

    QFile arquivo(caminho);
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        arquivo.write(original);
}

// VAXO2003.INI in the working directory: the folders and flags read at start,
// then a value written and read back, which must come back as written
// whatever else the file holds.
inline void ini(const std::uint8_t* dados, std::size_t tamanho)
{
    static const QString pastaIni = [] {
        const QString destino = pasta().filePath(QStringLiteral("Ini"));
        QDir().mkpath(destino);
        return destino;
    }();
    const QString caminho = pastaIni + u'/' + QString::fromLatin1(TIni::kNomeArquivo);
    {
        QFile arquivo(caminho);
        if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            arquivo.write(reinterpret_cast<const char*>(dados), static_cast<qint64>(tamanho));
    }
    {
        // The settings are looked for in the working directory, which is put
        // back at once: the fuzzer and the tests read their files by
        // relative paths.
        const QString diretorio = QDir::currentPath();
        QDir::setCurrent(pastaIni);
        const std::shared_ptr<TIni> configuracao = TIni::obter();
        QDir::setCurrent(diretorio);
        (void)configuracao->getDirDados();
        (void)configuracao->getOrdPorCPF();
        (void)configuracao->getChaveAssinaturaRecibo();
    }
    ArquivoIni arquivoIni(caminho);
    const QString valor = QStringLiteral("C:\\Declarações\\2003\\");
    try {
        arquivoIni.gravarTexto(QStringLiteral("Dir"), QStringLiteral("DirDados"), valor);
    } catch (const Excecao&) {
        return;
    }
    if (arquivoIni.lerTexto(QStringLiteral("Dir"), QStringLiteral("DirDados")) != valor)
        __builtin_trap();
}

// The XML store: a model data folder copied, one of its files replaced by the
// input (0 the register, 1 the DEC, 2 the GC, 3 the VC document), then the
// register listed and every declaration opened, checked and read whole into a
// backup copy, as the program does with a store it finds.
inline void armazem(const std::uint8_t* dados, std::size_t tamanho)
{
    if (tamanho == 0)
        return;
    static const QString identificador = QStringLiteral("22233344405");
    static const QString modelo = [] {
        const QString destino = pasta().filePath(QStringLiteral("ModeloArmazem"));
        auto fachadaModelo = FabricaVAXO::criarFachada(destino, pastaTabelas());
        ImportadorTXT importador(*fachadaModelo, pastaTabelas());
        const QString arquivo = arquivoModeloArmazem();
        importador.recuperarArquivo(arquivo, *importador.identificarArquivo(arquivo), true);
        return destino;
    }();
    const QString copias = pasta().filePath(QStringLiteral("CopiasArmazem"));
    QDir().mkpath(copias);
    const QString trabalho = pasta().filePath(QStringLiteral("Armazem"));
    copiarPasta(modelo, trabalho);
    const QString arquivos[] = {
        QStringLiteral("declaracoes.xml"),
        identificador + QStringLiteral("/DEC") + identificador + QStringLiteral(".xml"),
        identificador + QStringLiteral("/GC") + identificador + QStringLiteral(".xml"),
        identificador + QStringLiteral("/VC") + identificador + QStringLiteral(".xml"),
    };
    {
        QFile arquivo(trabalho + u'/' + arquivos[dados[0] % 4]);
        if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            arquivo.write(reinterpret_cast<const char*>(dados + 1), static_cast<qint64>(tamanho - 1));
    }

    try {
        auto fachadaArmazem = FabricaVAXO::criarFachada(trabalho, pastaTabelas());
        const auto lista = fachadaArmazem->listarIdDeclaracoes();
        for (IdDeclaracaoPtr id = lista->primeiro(); id; id = lista->proximo(id.get())) {
            try {
                fachadaArmazem->recuperarDeclaracao(*id);
                fachadaArmazem->verificarPendencias(*id);
                GeradorTXT copia(*fachadaArmazem, [](const QString&) { return true; });
                copia.gerarCopia(*id, copias);
                fachadaArmazem->salvarDeclaracao(*id);
                fachadaArmazem->fecharDeclaracao();
            } catch (const Excecao&) {
            }
        }
    } catch (const Excecao&) {
    }
}

// A declaration document as the store reads and writes it: read whole
// from its text, written back, and what was written must read again and be
// written as the same bytes; a difference aborts.
inline void itens(const std::uint8_t* dados, std::size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    const QString ns = QStringLiteral("http://www.vaxo2003.org/declaracao");
    QByteArray escrito;
    try {
        DocumentoFichasXML documento(ns);
        documento.carregar(bytes, QStringLiteral("fuzz"));
        documento.documento();
        escrito = documento.bytes();
    } catch (const ERepositorioXMLError&) {
        return;
    }
    try {
        DocumentoFichasXML relido(ns);
        relido.carregar(escrito, QStringLiteral("fuzz"));
        relido.documento();
        if (relido.bytes() != escrito)
            std::abort();
    } catch (const ERepositorioXMLError&) {
        std::abort();
    }
}

} // namespace EntradasFuzz
