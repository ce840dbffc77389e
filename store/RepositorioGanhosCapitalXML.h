#pragma once

#include "FabricaBemImovelGanhoCapital.h"
#include "FabricaBemMovelGanhoCapital.h"
#include "FabricaBemParticipacaoSocietariaGanhoCapital.h"
#include "IRepositorioVAXOXML.h"
#include "ListaGanhosCapitalXML.h"

#include "model/IRepositorioGanhosCapital.h"

// The capital-gains demonstrative of the open declaration, kept in its own
// document: root "GanhosCapital" holding "TransportesMovo", "BensImoveis",
// "BensMoveis" and "BensParticipacao" in this order. Each kind of item has
// its own cache, mark and modified flag; the transports are read from the
// document each time.
class RepositorioGanhosCapitalXML : public IRepositorioGanhosCapital {
public:
    static constexpr int kCodigoImoveis = 21;
    static constexpr int kCodigoMoveis = 22;
    static constexpr int kCodigoParticipacoes = 23;

    explicit RepositorioGanhosCapitalXML(IRepositorioVAXOXML& repositorio);
    // Kinds changed and never saved are written for the open declaration.
    ~RepositorioGanhosCapitalXML() override;

    std::shared_ptr<ColecaoBensImoveisGanhoCapital> recuperarBensImoveis(const IdDeclaracao& id) override;
    std::shared_ptr<ColecaoBensMoveisGanhoCapital> recuperarBensMoveis(const IdDeclaracao& id) override;
    std::shared_ptr<ColecaoParticipacoesGanhoCapital> recuperarBensParticipacoes(const IdDeclaracao& id) override;

    BemImovelGanhoCapital* incluirBemImovel(const IdDeclaracao& id, std::unique_ptr<BemImovelGanhoCapital> bem) override;
    BemMovelGanhoCapital* incluirBemMovel(const IdDeclaracao& id, std::unique_ptr<BemMovelGanhoCapital> bem) override;
    BemParticipacaoSocietariaGanhoCapital* incluirBemParticipacao(
        const IdDeclaracao& id, std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem) override;

    void excluirBemImovel(const IdDeclaracao& id, BemImovelGanhoCapital* bem) override;
    void excluirBemMovel(const IdDeclaracao& id, BemMovelGanhoCapital* bem) override;
    void excluirBemParticipacao(const IdDeclaracao& id, BemParticipacaoSocietariaGanhoCapital* bem) override;

    void salvarBensImoveis(const IdDeclaracao& id) override;
    void salvarBensMoveis(const IdDeclaracao& id) override;
    void salvarBensParticipacoes(const IdDeclaracao& id) override;

    void excluirRepositorio(const IdDeclaracao& id) override;
    TransportesGanhoCapital recuperarTransportes(const IdDeclaracao& id) override;
    void atualizarTransportes(const IdDeclaracao& id, const TransportesGanhoCapital& transportes) override;
    void salvarTransportes(const IdDeclaracao& id) override;
    bool possuiDados(const IdDeclaracao& id) override;
    // Written straight as the document's text: no tree of the whole is built.
    void substituirDemonstrativo(const IdDeclaracao& id, const TransportesGanhoCapital& transportes,
                                 std::vector<std::unique_ptr<BemImovelGanhoCapital>> imoveis,
                                 std::vector<std::unique_ptr<BemMovelGanhoCapital>> moveis,
                                 std::vector<std::unique_ptr<BemParticipacaoSocietariaGanhoCapital>> participacoes) override;

private:
    // The document's root; a document without one is started again with the
    // empty root and the three empty lists.
    QDomElement raiz();
    void reiniciarDocumento();
    // The list element of that name, created in its place when missing.
    QDomElement obterLista(const QString& nome);
    // Puts a list element in place of the old one of its name, or in its place.
    void colocarLista(const QDomElement& novo);

    IRepositorioVAXOXML& repositorio_;
    ListaGanhosCapitalXML<BemImovelGanhoCapital, FabricaBemImovelGanhoCapital> imoveis_;
    ListaGanhosCapitalXML<BemMovelGanhoCapital, FabricaBemMovelGanhoCapital> moveis_;
    ListaGanhosCapitalXML<BemParticipacaoSocietariaGanhoCapital, FabricaBemParticipacaoSocietariaGanhoCapital> participacoes_;
};
