// The entry of the stand-in transmitter's library: the call the program
// makes, with C linkage, under the name the transmitter exports.

#include "TransmissorSubstituto.h"

#include "core/Cp1252.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <dlfcn.h>

namespace {

constexpr std::size_t kTamanhoNome = 260;
constexpr std::size_t kTamanhoMensagem = 1024;

// The folder this library was loaded from.
QString pastaBiblioteca()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&pastaBiblioteca), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

// The message as the program reads it: Windows-1252 bytes, cut to the
// buffer, always terminated.
void escreverMensagem(char* destino, const QString& mensagem)
{
    const QByteArray bytes = Cp1252::codificar(mensagem);
    const std::size_t tamanho = std::min(static_cast<std::size_t>(bytes.size()), kTamanhoMensagem - 1);
    std::memcpy(destino, bytes.constData(), tamanho);
    destino[tamanho] = '\0';
}

} // namespace

extern "C" __attribute__((visibility("default"))) int EnviarDeclaracao(const char* arquivo, char* mensagem)
{
    if (!mensagem)
        return -1;
    // Nothing may escape into the program that loaded us.
    try {
        if (!arquivo || ::strnlen(arquivo, kTamanhoNome) == kTamanhoNome) {
            escreverMensagem(mensagem, QStringLiteral("Nome de arquivo inválido."));
            return TransmissorSubstituto::kRecusado;
        }
        const TransmissorSubstituto::Configuracao configuracao
            = TransmissorSubstituto::lerConfiguracao(TransmissorSubstituto::arquivoConfiguracao(pastaBiblioteca()));
        const TransmissorSubstituto::Resposta resposta
            = TransmissorSubstituto::receber(QFile::decodeName(arquivo), configuracao);
        escreverMensagem(mensagem, resposta.mensagem);
        return resposta.codigo;
    } catch (...) {
        try {
            escreverMensagem(mensagem, QStringLiteral("Erro interno do Kurierpost local."));
        } catch (...) {
            mensagem[0] = '\0';
        }
        return 9;
    }
}
