#pragma once

// The entry points shared by the fuzz targets and by the test that replays
// their seed corpus: each takes any bytes as the content of one file, runs
// the reader over it and returns normally. A reader may refuse the bytes
// with the program's error; anything else (a crash, a sanitizer report, an
// exception of another kind) is a fault.

#include "delivery/DocumentoAjusteTXT.h"
#include "delivery/DocumentoControlBin.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/RepositorioDeclaracaoCentralTXT.h"

#include "core/Excecao.h"
#include "services/FabricaVAXO.h"
#include "services/IFachadaVAXO.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace EntradasFuzz {

// One scratch folder for the whole run: the files under test and the data
// folder the readers fill.
inline QTemporaryDir& pasta()
{
    static QTemporaryDir pasta;
    return pasta;
}

inline QString pastaTabelas()
{
    const QString ambiente = qEnvironmentVariable("VAXO_DADOS_TESTE");
    if (!ambiente.isEmpty())
        return ambiente;
#ifdef VAXO_FUZZ_TABELAS
    return QStringLiteral(VAXO_FUZZ_TABELAS);
#else
    return QStringLiteral("data");
#endif
}

inline IFachadaVAXO& fachada()
{
    static const std::shared_ptr<IFachadaVAXO> fachada =
        FabricaVAXO::criarFachada(pasta().filePath(QStringLiteral("Dados")), pastaTabelas());
    return *fachada;
}

// The declarant of the export seeds: a full-model declaration of the seeds'
// CPF, created once in the fuzz data folder, which the imports fill.
inline const IdDeclaracao& declarante()
{
    static const IdDeclaracao id = [] {
        IdDeclaracao novo;
        novo.setIdDeclaracao(QStringLiteral("11144477735"));
        novo.setCPF(QStringLiteral("11144477735"));
        novo.setNome(QStringLiteral("MARIA DAS DORES"));
        novo.setCompleta(true);
        novo.setRetificadora(kFlagNao);
        return novo;
    }();
    if (!fachada().existeDeclaracao(id)) {
        fachada().recuperarDeclaracao(id);
        fachada().salvarDeclaracao(id);
        fachada().fecharDeclaracao();
    }
    return id;
}

inline QString gravar(const QString& nome, const std::uint8_t* dados, std::size_t tamanho)
{
    const QString caminho = pasta().filePath(nome);
    QFile arquivo(caminho);
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        arquivo.write(reinterpret_cast<const char*>(dados), static_cast<qint64>(tamanho));
    return caminho;
}

// The file is named after the CPF of its header when that holds eleven
// digits, so the seeds of any declarant pass the file-name checks and reach
// the records.
inline QString cpfDoHeader(const std::uint8_t* dados, std::size_t tamanho)
{
    constexpr std::size_t kInicio = 21;
    constexpr std::size_t kTamanho = 11;
    if (tamanho >= kInicio + kTamanho) {
        const QByteArray cpf(reinterpret_cast<const char*>(dados + kInicio), kTamanho);
        if (std::all_of(cpf.begin(), cpf.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return QString::fromLatin1(cpf);
    }
    return QStringLiteral("11144477735");
}

// The line controls, the records and the hash of a declaration file, each as
// its message or its result.
inline QString desfechoDasVerificacoes(const DocumentoAjusteTXT& documento)
{
    QString desfecho;
    try {
        documento.verificarLinhas();
    } catch (const Excecao& e) {
        desfecho += e.mensagem();
    }
    desfecho += u'|';
    try {
        documento.verificarRegistros();
    } catch (const Excecao& e) {
        desfecho += e.mensagem();
    }
    return desfecho + u'|' + documento.calcularHash();
}

// The restore of a backup copy or delivery file: identity, line and header
// checks, every record parsed, the declaration filled.
inline void declaracao(const std::uint8_t* dados, std::size_t tamanho)
{
    const QString caminho = gravar(cpfDoHeader(dados, tamanho) + QStringLiteral("-VAXO-2003-2002-ORIGI.DBK"), dados, tamanho);
    try {
        DocumentoAjusteTXT documento(LeiautesTXT::kFamiliaDeclaracao, caminho);
        documento.ler();
        try {
            documento.verificarLinhas();
        } catch (const Excecao&) {
        }
        // The checks on the bytes read say what the same checks say of the
        // lines held as text; a difference is a fault.
        DocumentoAjusteTXT emTexto(LeiautesTXT::kFamiliaDeclaracao, caminho);
        emTexto.adicionarLinhas(documento.getLinhas());
        if (desfechoDasVerificacoes(documento) != desfechoDasVerificacoes(emTexto))
            std::abort();
        // Every line as a record of its own type, as the validation reads them.
        for (const QString& linha : documento.getLinhas()) {
            try {
                documento.lerRegistros({linha}, LeiautesTXT::kFamiliaDeclaracao, linha.left(2));
            } catch (const Excecao&) {
            }
        }
    } catch (const Excecao&) {
    }
    try {
        RepositorioDeclaracaoCentralTXT repositorio(fachada(), LeiautesTXT::kFamiliaDeclaracao, caminho);
        const IdDeclaracaoPtr id = repositorio.lerIdentificacao();
        repositorio.validarArquivo();
        repositorio.recuperar(*id);
    } catch (const Excecao&) {
    }
    // Runs that name other declarants must not pile up files and folders.
    if (!caminho.contains(QStringLiteral("11144477735"))) {
        QFile::remove(caminho);
        try {
            if (const IdDeclaracaoPtr outro = fachada().obterIdDeclaracao(QFileInfo(caminho).fileName().left(11)))
                fachada().excluirDeclaracao(*outro);
        } catch (const Excecao&) {
        }
    }
}

// The previous-year import of last year's backup copy, whose header carries
// no control, so the bytes reach the filling of the declaration.
inline void anterior(const std::uint8_t* dados, std::size_t tamanho)
{
    const QString caminho = gravar(QStringLiteral("11144477735-VAXO-2002-2001-ORIGI.F2B"), dados, tamanho);
    try {
        RepositorioDeclaracaoCentralTXT repositorio(fachada(), LeiautesTXT::kFamiliaAnterior, caminho);
        const IdDeclaracaoPtr id = repositorio.lerIdentificacaoAnterior();
        repositorio.importarAnterior(*id);
    } catch (const Excecao&) {
    }
}

// The receipt file the transmitter program leaves beside a delivery file.
inline void recibo(const std::uint8_t* dados, std::size_t tamanho)
{
    const QString caminho = gravar(QStringLiteral("11144477735-VAXO-2003-2002-ORIGI.REC"), dados, tamanho);
    IdDeclaracao id;
    id.setIdDeclaracao(QStringLiteral("11144477735"));
    id.setCPF(QStringLiteral("11144477735"));
    try {
        RepositorioDeclaracaoCentralTXT repositorio(fachada(), LeiautesTXT::kFamiliaRecibo, caminho);
        repositorio.validarRecibo(id);
        repositorio.getRegistroRC();
    } catch (const Excecao&) {
    }
}

// The receipt control file of a delivery at a receiving agent.
inline void controlBin(const std::uint8_t* dados, std::size_t tamanho)
{
    const QString caminho = gravar(QStringLiteral("CONTROL.BIN"), dados, tamanho);
    try {
        DocumentoControlBin documento(caminho);
        documento.confereAssinatura(QStringLiteral("0123456789"));
    } catch (const Excecao&) {
    }
}

} // namespace EntradasFuzz
