#include "KurierAdaptor.h"

#include "core/ArquivoIni.h"
#include "core/Cp1252.h"
#include "core/Evaxo.h"
#include "core/TIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <array>
#include <cstring>

namespace {

using FuncaoEnviar = int (*)(const char* arquivo, char* mensagem);

QString lerChave(const char* chave)
{
    return ArquivoIni(KurierAdaptor::arquivoConfiguracao())
        .lerTexto(QString::fromLatin1(KurierAdaptor::kSecao), QString::fromLatin1(chave));
}

// The library the settings point at: exactly kBiblioteca in the folder of
// "Path" (a relative folder is taken from the settings file's), or nothing.
// The settings come from outside the program, so no other name is loaded.
QString caminhoBiblioteca()
{
    const QString pasta = lerChave("Path");
    if (pasta.isEmpty())
        return {};
    const QDir dir(QFileInfo(KurierAdaptor::arquivoConfiguracao()).absoluteDir().absoluteFilePath(pasta));
    const QFileInfo biblioteca(dir.absoluteFilePath(QString::fromLatin1(KurierAdaptor::kBiblioteca)));
    return biblioteca.isFile() ? biblioteca.absoluteFilePath() : QString();
}

// The transmitter's function, its library loaded and kept for the rest of the
// run: unloading a library that runs C++ and Qt code of its own is not safe
// (its static objects and thread-local data outlive the call).
FuncaoEnviar carregarFuncao(const QString& caminho)
{
    QLibrary biblioteca(caminho);
    biblioteca.setLoadHints(QLibrary::PreventUnloadHint);
    if (!biblioteca.load())
        return nullptr;
    return reinterpret_cast<FuncaoEnviar>(biblioteca.resolve(KurierAdaptor::kFuncao));
}

} // namespace

const QString KurierAdaptor::kMensagemVersao = QStringLiteral(
    "A versão do Kurierpost instalada em seu computador não transmite declarações de VAXO2003.\r"
    " Vá ao site da Okavo e faça um download da nova versão do programa Kurierpost e instale-o.");
const QString KurierAdaptor::kMensagemNaoInstalado = QStringLiteral(
    "O Kurierpost não está instalado no seu computador. Vá ao site da Okavo e faça um download do programa "
    "e instale-o");

QString KurierAdaptor::arquivoConfiguracao()
{
    return TIni::obter()->getDirSistema() + QString::fromLatin1(kArquivoConfiguracao);
}

bool KurierAdaptor::estaInstalado()
{
    return QFileInfo(arquivoConfiguracao()).isFile();
}

bool KurierAdaptor::gatewayDisponivel()
{
    return estaInstalado() && lerChave("Origem") == u"A";
}

KurierAdaptor::Resultado KurierAdaptor::enviarDeclaracao(const QString& arquivo)
{
    if (!estaInstalado())
        throw Evaxo(kMensagemNaoInstalado);
    // Only a version that is a number is checked.
    bool numero = false;
    const int versao = lerChave("versao").toInt(&numero);
    if (numero && versao < kVersaoMinima)
        throw Evaxo(kMensagemVersao);

    const QString biblioteca = caminhoBiblioteca();
    const FuncaoEnviar enviar = biblioteca.isEmpty() ? nullptr : carregarFuncao(biblioteca);
    if (!enviar)
        throw Evaxo(kMensagemNaoInstalado);

    // The transmitter opens the file by this name, so it goes as the system
    // spells file names; one that does not fit the buffer is not cut short.
    const QByteArray nomeCodificado = QFile::encodeName(QFileInfo(arquivo).absoluteFilePath());
    if (nomeCodificado.size() >= kTamanhoNome || nomeCodificado.contains('\0'))
        throw Evaxo(QStringLiteral("O nome do arquivo é longo demais para o Kurierpost: %1").arg(arquivo));
    std::array<char, kTamanhoNome> nome{};
    std::memcpy(nome.data(), nomeCodificado.constData(), static_cast<std::size_t>(nomeCodificado.size()));
    std::array<char, kTamanhoMensagem> mensagem{};

    // The process's current folder is left alone: it is shared by the whole
    // program, and the transmitter gets the file's absolute name.
    const int retorno = enviar(nome.data(), mensagem.data());
    mensagem.back() = '\0';
    Resultado resultado;
    resultado.falhou = retorno != 0;
    resultado.mensagem = Cp1252::decodificar(QByteArrayView(mensagem.data(), static_cast<qsizetype>(std::strlen(mensagem.data()))));
    return resultado;
}
