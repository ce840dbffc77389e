#include "SessaoCli.h"

#include "core/BloqueioPastaDados.h"
#include "core/TIni.h"
#include "services/FabricaVAXO.h"

#include <QDir>

SessaoCli::SessaoCli(const TIni& ini) : ini_(ini) {}

SessaoCli::~SessaoCli()
{
    // The facade goes before the lock that kept others out while it wrote.
    fachada_.reset();
}

IFachadaVAXO& SessaoCli::paraEscrita()
{
    if (fachada_)
        return *fachada_;
    QDir().mkpath(ini_.getDirDados());
    bloqueio_ = std::make_unique<BloqueioPastaDados>(ini_.getDirDados());
    if (bloqueio_->tentar() == BloqueioPastaDados::Situacao::kEmUso)
        throw EPastaDadosEmUso(bloqueio_->mensagemEmUso());
    fachada_ = FabricaVAXO::criarFachada(ini_.getDirDados(), ini_.getDirTabBases());
    // What a command saves is written as one whole when it is done, and
    // before it says so; a command that fails writes nothing.
    fachada_->adiarGravacoes();
    escrita_ = true;
    return *fachada_;
}

IFachadaVAXO& SessaoCli::paraLeitura()
{
    if (fachada_)
        return *fachada_;
    BloqueioPastaDados bloqueio(ini_.getDirDados());
    const bool sozinho = bloqueio.tentar() == BloqueioPastaDados::Situacao::kObtido;
    fachada_ = FabricaVAXO::criarFachada(ini_.getDirDados(), ini_.getDirTabBases(),
                                         sozinho ? FabricaVAXO::Acesso::kLeitura
                                                 : FabricaVAXO::Acesso::kLeituraAoLadoDeOutraCopia);
    return *fachada_;
}

void SessaoCli::concluir()
{
    if (fachada_ && escrita_)
        fachada_->gravarPendentes();
}
