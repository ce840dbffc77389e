#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The transmitter that stands in for Kurierpost on one machine: it takes a
// delivery file as the receiving side would (every line's control, the
// header with its file-name control, the file hash), keeps a copy in its
// outbox and writes the receipt ".REC" beside the delivery file, signed with
// the receipt key the program checks. Its settings are the section
// "Transmissor" of its settings file (docs in README, "Transmitting on one
// machine").
class TransmissorSubstituto {
public:
    static constexpr const char* kSecao = "Transmissor";
    // Names the settings file, ahead of the others.
    static constexpr const char* kVariavelAmbiente = "VAXO_TRANSMISSOR_INI";

    struct Configuracao {
        // The outbox: a copy of every delivery file received.
        QString saida;
        // The receipt's GATEWAY flag.
        int gateway = 1;
        QString local = QStringLiteral("INTERNET");
        QString remessa = QStringLiteral("0001");
        // Refuse every file, as a transmitter that cannot reach its server.
        bool recusar = false;
    };

    // What goes back to the program: 0 for success, and the message.
    struct Resposta {
        int codigo = 0;
        QString mensagem;
    };

    static constexpr int kRecusado = 1;
    static constexpr int kSemConexao = 2;
    static constexpr int kErroGravacao = 3;

    // The settings file: the one the environment variable names, else
    // kur-ier.ini in the program's system folder, else beside the library.
    static QString arquivoConfiguracao(const QString& pastaBiblioteca);
    // Missing keys keep their defaults; the outbox defaults to "saida" beside
    // the settings file, and a relative one is taken from there.
    static Configuracao lerConfiguracao(const QString& arquivo);

    static Resposta receber(const QString& arquivo, const Configuracao& configuracao,
        const QDateTime& momento = QDateTime::currentDateTime());

    // The three lines "HC", "RC" and "TC" of a receipt.
    static QStringList linhasRecibo(const QString& cpf, const QString& hashDeclaracao, const QString& md5,
        const QDateTime& momento, const Configuracao& configuracao);
};
