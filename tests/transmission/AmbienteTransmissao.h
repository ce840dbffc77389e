#pragma once

#include "core/Cp1252.h"
#include "core/Excecao.h"
#include "delivery/DocumentoAjusteTXT.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/TRegistroVAXOTXT.h"
#include "services/FabricaVAXO.h"
#include "services/IFachadaVAXO.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// One machine set up for transmitting: a working directory whose
// VAXO2003.INI names the system folder (where kur-ier.ini goes), the
// program's folder with its GRAVADAS/, the data folder, and the gateway's
// settings. The stand-in transmitter of the build is what kur-ier.ini points
// at. The working directory is the process's: one environment at a time.
class AmbienteTransmissao {
public:
    static constexpr const char* kEnderecoGateway = "https://gw.teste/pagar.asp";
    static constexpr const char* kSiteFabricante = "https://site.teste/";
    static constexpr const char* kValorGateway = "12345678";

    AmbienteTransmissao()
        : anterior_(QDir::currentPath())
    {
        qunsetenv("VAXO_TRANSMISSOR_INI");
        QDir raiz(dir_.path());
        raiz.mkpath(QStringLiteral("sistema"));
        raiz.mkpath(QStringLiteral("prog/GRAVADAS"));
        QDir::setCurrent(dir_.path());
        gravar(caminho(QStringLiteral("VAXO2003.INI")),
            QStringLiteral("[Dir]\r\nDirAplicacao=%1\r\nDirSistema=%2\r\nDirDados=%3\r\nDirTabBases=%4\r\n"
                           "[Gateway]\r\nEndereco=%5\r\nSiteFabricante=%6\r\nValor=%7\r\n")
                .arg(caminho(QStringLiteral("prog")), caminho(QStringLiteral("sistema")),
                    caminho(QStringLiteral("Dados")), qEnvironmentVariable("VAXO_DADOS_TESTE"),
                    QLatin1String(kEnderecoGateway), QLatin1String(kSiteFabricante), QLatin1String(kValorGateway))
                .toUtf8());
    }

    ~AmbienteTransmissao() { QDir::setCurrent(anterior_); }

    AmbienteTransmissao(const AmbienteTransmissao&) = delete;
    AmbienteTransmissao& operator=(const AmbienteTransmissao&) = delete;

    QString caminho(const QString& relativo) const { return QDir(dir_.path()).filePath(relativo); }
    QString gravadas() const { return caminho(QStringLiteral("prog/GRAVADAS/")); }
    QString saida() const { return caminho(QStringLiteral("saida/")); }
    static QString binarios() { return QStringLiteral(VAXO_PASTA_BINARIOS); }

    IFachadaVAXO& fachada()
    {
        if (!fachada_)
            fachada_ = FabricaVAXO::criarFachada(caminho(QStringLiteral("Dados")), qEnvironmentVariable("VAXO_DADOS_TESTE"));
        return *fachada_;
    }

    // kur-ier.ini in the system folder: %BIN% stands for the build's
    // binaries (the stand-in's folder), %DIR% for this environment's folder.
    void escreverKurier(const QString& conteudo) const
    {
        QString texto = conteudo;
        texto.replace(QStringLiteral("%BIN%"), binarios()).replace(QStringLiteral("%DIR%"), dir_.path());
        gravar(caminho(QStringLiteral("sistema/kur-ier.ini")), Cp1252::codificar(texto));
    }

    // Installed, recent enough, gateway offered; the stand-in's outbox and
    // receipt gateway flag as given.
    void instalarKurier(int gatewayRecibo = 1, const QString& extra = QString()) const
    {
        escreverKurier(QStringLiteral("[Kur-ier]\r\nPath=%BIN%\r\nversao=200303\r\nOrigem=A\r\n"
                                      "[Transmissor]\r\nSaida=%DIR%/saida\r\nGateway=%1\r\n")
                           .arg(gatewayRecibo)
            + extra);
    }

    // A frozen delivery file of the writer, copied into GRAVADAS/.
    QString copiarEntrega(const QString& cpf) const
    {
        const QString nome = cpf + QStringLiteral("-VAXO-2003-2002-ORIGI.DEC");
        const QString destino = gravadas() + nome;
        QFile::remove(destino);
        QFile::copy(QStringLiteral(VAXO_PASTA_ENTREGA "/") + nome, destino);
        QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
        return destino;
    }

    static QStringList linhas(const QString& caminho)
    {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList resultado = Cp1252::decodificar(f.readAll()).split(QStringLiteral("\r\n"));
        if (!resultado.isEmpty() && resultado.last().isEmpty())
            resultado.removeLast();
        return resultado;
    }

    static void escreverLinhas(const QString& caminho, const QStringList& linhas)
    {
        gravar(caminho, Cp1252::codificar(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }

    // A record of the file changed through its layout, its control made again.
    static void alterarRegistro(const QString& caminho, const QString& tipo,
        const std::function<void(TRegistroVAXOTXT&)>& alterar)
    {
        QStringList todas = linhas(caminho);
        for (QString& linha : todas) {
            if (!linha.startsWith(tipo))
                continue;
            TRegistroVAXOTXT registro(LeiautesTXT::kFamiliaDeclaracao, tipo);
            registro.setLinha(linha);
            alterar(registro);
            linha = tipo == u"VA" ? registro.getLinha() : registro.calcularControle();
            break;
        }
        escreverLinhas(caminho, todas);
    }

    static void gravar(const QString& caminho, const QByteArray& bytes)
    {
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private:
    QTemporaryDir dir_;
    QString anterior_;
    std::shared_ptr<IFachadaVAXO> fachada_;
};

// The message of the failure the call raises, empty when it raises none.
inline QString mensagemDe(const std::function<void()>& chamada)
{
    try {
        chamada();
    } catch (const Excecao& e) {
        return e.mensagem();
    }
    return {};
}
