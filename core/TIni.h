#pragma once

#include "ArquivoIni.h"

#include <QString>
#include <memory>

// The settings of VAXO2003.INI in the working directory at start: the three
// folders, the show-errors flag and the user's preferences. One shared
// instance per process: obter() hands out a reference and the last holder to
// let go frees it. Folders are read once; preferences on every query.
class TIni {
public:
    static constexpr const char* kNomeArquivo = "VAXO2003.INI";

    static std::shared_ptr<TIni> obter();

    // The tables folder when the settings name none: "TabelasBase/" of the
    // working directory when there is one; otherwise the tables shipped with
    // the program, beside its executable or under the installed
    // share/vaxo2003/; failing those, the working directory's, so that the
    // message of a missing table names where it was looked for.
    static QString pastaTabelasPadrao(const QString& diretorioTrabalho, const QString& diretorioExecutavel);

    const QString& getArquivo() const { return ini_.caminho(); }
    const QString& getDirAplicacao() const { return dirAplicacao_; }
    const QString& getDirDados() const { return dirDados_; }
    const QString& getDirTabBases() const { return dirTabBases_; }
    // Where the transmitter's installer leaves its settings file kur-ier.ini
    // (the Windows folder of the original program); "/etc/" by default.
    const QString& getDirSistema() const { return dirSistema_; }
    bool getExibeExcecao() const { return exibeExcecao_; }

    // Folders given on the command line take the place of the settings' for
    // this run; the file is not changed.
    void substituirDirDados(const QString& pasta);
    void substituirDirTabBases(const QString& pasta);

    bool getOrdPorCPF() const;
    void setOrdPorCPF(bool valor);
    bool getOrdDescendente() const;
    void setOrdDescendente(bool valor);
    bool getPendenciaAberta() const;
    bool getEfetuarLog() const;
    // The key of the receipt signatures (section Recibo); a fixed default when
    // the setting is absent, so receipts of a standard installation agree.
    QString getChaveAssinaturaRecibo() const;
    static constexpr const char* kChaveAssinaturaPadrao = "VAXO2003-RECIBO-2002";

    // The payment gateway (section Gateway): the address of its payment
    // script, the maker's web site the notices and the redirect page send the
    // user to, and the eight-digit value the program and the gateway share.
    // Each falls back to its default when the setting is absent.
    QString getEnderecoGateway() const;
    QString getSiteFabricante() const;
    QString getValorGateway() const;
    static constexpr const char* kEnderecoGatewayPadrao = "https://pagamento.wjb.example/gateway/pagamento.asp";
    static constexpr const char* kSiteFabricantePadrao = "https://www.wjb.example/";
    static constexpr const char* kValorGatewayPadrao = "58213947";

    TIni(const TIni&) = delete;
    TIni& operator=(const TIni&) = delete;

private:
    explicit TIni(const QString& diretorioTrabalho);

    QString pasta(const QString& chave, const QString& padrao) const;
    QString resolver(const QString& pasta) const;
    void gravarPreferencia(const char* chave, bool valor);
    QString lerGateway(const char* chave, const char* padrao) const;

    QString diretorioTrabalho_;
    ArquivoIni ini_;
    QString dirAplicacao_;
    QString dirDados_;
    QString dirTabBases_;
    QString dirSistema_;
    bool exibeExcecao_ = false;
};
