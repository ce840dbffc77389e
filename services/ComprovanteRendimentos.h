#pragma once

#include "TransporteComprovante.h"

#include "model/IdDeclaracao.h"

#include <QString>
#include <QStringList>

class IFachadaVAXO;

// One yearly income statement of a paying source, as the assistant's five
// pages copy it box by box, and its transfer to the fichas of a
// declaration: the income from companies, the exempt income, the income
// taxed exclusively at source and the payments (full model), or the other
// income and tax paid (simplified model). The transfer only adds: run twice,
// it adds twice.
class ComprovanteRendimentos {
public:
    // The payment codes of page 3: line 03 (private pension or FAPI) and
    // line 04 (alimony).
    static inline const QString kPrevidenciaPrivada = QStringLiteral("06");
    static inline const QString kFAPI = QStringLiteral("07");
    static inline const QString kPensaoAlimenticia = QStringLiteral("05");

    // Page 1: the holder's statement, or a dependant's with the dependant's CPF.
    bool isDependente() const { return dependente_; }
    void setDependente(bool dependente) { dependente_ = dependente; }
    const QString& getCpfDependente() const { return cpfDependente_; }
    // Kept without mask characters.
    void setCpfDependente(const QString& cpf);

    // Page 2: the paying source.
    const QString& getNomeFonte() const { return nomeFonte_; }
    void setNomeFonte(const QString& nome) { nomeFonte_ = nome; }
    const QString& getNIFonte() const { return niFonte_; }
    // Kept without mask characters.
    void setNIFonte(const QString& ni);

    // Page 3: taxable income, deductions and tax withheld.
    double getTotalRendimentos() const { return totalRendimentos_; }
    void setTotalRendimentos(double valor) { totalRendimentos_ = valor; }
    double getContribuicaoPrevidenciaOficial() const { return previdenciaOficial_; }
    void setContribuicaoPrevidenciaOficial(double valor) { previdenciaOficial_ = valor; }
    double getContribuicaoPrevidenciaPrivada() const { return previdenciaPrivada_; }
    void setContribuicaoPrevidenciaPrivada(double valor) { previdenciaPrivada_ = valor; }
    // "06" private pension, "07" FAPI, empty when none is chosen; any other
    // code is refused.
    const QString& getTipoDeducao() const { return tipoDeducao_; }
    void setTipoDeducao(const QString& codigo);
    double getPensaoAlimenticia() const { return pensaoAlimenticia_; }
    void setPensaoAlimenticia(double valor) { pensaoAlimenticia_ = valor; }
    double getImpostoRetidoFonte() const { return impostoRetidoFonte_; }
    void setImpostoRetidoFonte(double valor) { impostoRetidoFonte_ = valor; }

    // Page 4: exempt and non-taxable income.
    double getParcelaIsentaAposentadoria() const { return parcelaIsentaAposentadoria_; }
    void setParcelaIsentaAposentadoria(double valor) { parcelaIsentaAposentadoria_ = valor; }
    double getDiariasAjudaCusto() const { return diariasAjudaCusto_; }
    void setDiariasAjudaCusto(double valor) { diariasAjudaCusto_ = valor; }
    double getPensaoPorMolestiaGrave() const { return pensaoMolestiaGrave_; }
    void setPensaoPorMolestiaGrave(double valor) { pensaoMolestiaGrave_ = valor; }
    double getLucrosDividendos() const { return lucrosDividendos_; }
    void setLucrosDividendos(double valor) { lucrosDividendos_ = valor; }
    double getValoresPagosTitularMicroEmpresa() const { return valoresMicroEmpresa_; }
    void setValoresPagosTitularMicroEmpresa(double valor) { valoresMicroEmpresa_ = valor; }
    double getIndenizacoesRescisaoContrato() const { return indenizacoesRescisao_; }
    void setIndenizacoesRescisaoContrato(double valor) { indenizacoesRescisao_ = valor; }
    double getOutrosRendIsentos() const { return outrosIsentos_; }
    void setOutrosRendIsentos(double valor) { outrosIsentos_ = valor; }
    const QString& getIsentoDescricao() const { return isentoDescricao_; }
    void setIsentoDescricao(const QString& descricao) { isentoDescricao_ = descricao; }

    // Page 5: income taxed exclusively at source.
    double getDecimoTerceiro() const { return decimoTerceiro_; }
    void setDecimoTerceiro(double valor) { decimoTerceiro_ = valor; }
    double getOutrosRendTribExclusiva() const { return outrosExclusivos_; }
    void setOutrosRendTribExclusiva(double valor) { outrosExclusivos_ = valor; }
    const QString& getDescricaoOutros() const { return descricaoOutros_; }
    void setDescricaoOutros(const QString& descricao) { descricaoOutros_ = descricao; }

    // The seven exempt amounts of page 4.
    double getSomaIsentos() const;
    // Whether the statement makes an item of income from companies: a
    // source's name or number, or one of its amounts.
    bool possuiDadosFonte() const;
    // The description the exempt ficha gets besides the typed one: the
    // daily allowances and the amounts paid to the holder of a small
    // company, when there are any.
    QString complementoDescricao() const;

    // The assistant's field checks, which only warn, for a declaration of
    // the model given.
    QStringList verificar(bool completa) const;

    // Adds the statement to the declaration's fichas, as the assistant does
    // for its model, saving each ficha through the facade; gives what it
    // added and the warnings of verificar. A failure of the store is not
    // caught.
    TransporteComprovante transportar(IFachadaVAXO& fachada, const IdDeclaracao& id) const;

private:
    void transportarCompleta(IFachadaVAXO& fachada, const IdDeclaracao& id, TransporteComprovante& transporte) const;
    void transportarSimplificada(IFachadaVAXO& fachada, const IdDeclaracao& id, TransporteComprovante& transporte) const;
    void incluirRendPJ(IFachadaVAXO& fachada, const IdDeclaracao& id, bool completa,
                       TransporteComprovante& transporte) const;
    void incluirPagamento(IFachadaVAXO& fachada, const IdDeclaracao& id, const QString& codigo, double valor,
                          TransporteComprovante& transporte) const;

    bool dependente_ = false;
    QString cpfDependente_;
    QString nomeFonte_;
    QString niFonte_;
    double totalRendimentos_ = 0.0;
    double previdenciaOficial_ = 0.0;
    double previdenciaPrivada_ = 0.0;
    QString tipoDeducao_;
    double pensaoAlimenticia_ = 0.0;
    double impostoRetidoFonte_ = 0.0;
    double parcelaIsentaAposentadoria_ = 0.0;
    double diariasAjudaCusto_ = 0.0;
    double pensaoMolestiaGrave_ = 0.0;
    double lucrosDividendos_ = 0.0;
    double valoresMicroEmpresa_ = 0.0;
    double indenizacoesRescisao_ = 0.0;
    double outrosIsentos_ = 0.0;
    QString isentoDescricao_;
    double decimoTerceiro_ = 0.0;
    double outrosExclusivos_ = 0.0;
    QString descricaoOutros_;
};
