#pragma once

#include <QString>

// The hand-over to the transmitter program Kurierpost, which delivers a
// delivery file over the internet and leaves its receipt beside it. The
// transmitter's installer writes kur-ier.ini into the system folder
// (`TIni::getDirSistema`); its section "Kur-ier" names the folder of the
// transmitter's library, its version and whether the payment gateway is
// offered.
class KurierAdaptor {
public:
    static constexpr const char* kArquivoConfiguracao = "kur-ier.ini";
    static constexpr const char* kSecao = "Kur-ier";
    // The transmitter's library (KURENV21.DLL where it was first written).
    static constexpr const char* kBiblioteca = "libkurenv21.so";
    static constexpr const char* kFuncao = "EnviarDeclaracao";
    static constexpr int kVersaoMinima = 200303;
    // The buffers of the call: the file's name, terminator included, and the
    // transmitter's message.
    static constexpr int kTamanhoNome = 260;
    static constexpr int kTamanhoMensagem = 1024;

    static const QString kMensagemVersao;
    static const QString kMensagemNaoInstalado;

    // What the transmitter answered: its message (to be shown as an error
    // when it failed, as information otherwise).
    struct Resultado {
        bool falhou = false;
        QString mensagem;
    };

    // The settings file in the system folder.
    static QString arquivoConfiguracao();
    static bool estaInstalado();
    // Installed, and "Origem" is "A".
    static bool gatewayDisponivel();
    // Hands the delivery file (its full name) to the transmitter and waits
    // for its answer. A transmitter that is too old or not installed, or a
    // name the call cannot carry, raises Evaxo and nothing is handed over.
    static Resultado enviarDeclaracao(const QString& arquivo);
};
