#pragma once

#include "LayoutRelatorio.h"
#include "LinhaResumo.h"
#include "SrVisible.h"

#include <QHash>
#include <QString>

class Declaracao;
class IFachadaVAXO;
class IdDeclaracao;
class SaidaImpressao;

// The printed declaration: the page header with the taxpayer's name and
// CPF, then the sections of the declaration's model in their order, each
// only when the selection sets it. A list section with an empty list shows
// its title and "Sem informações".
class TfrImpressaoDeclaracao {
public:
    TfrImpressaoDeclaracao(IFachadaVAXO& fachada, SaidaImpressao& saida, FonteResumo resumo);

    // No selection prints every section.
    void imprimir(const IdDeclaracao& id, const SrVisible* selecao = nullptr);

    // "123.456.789-09-Declaração-VAXO2003".
    static QString nomeDocumento(const IdDeclaracao& id);
    // The header of the declaration and its demonstratives: the tax, the
    // report's own line, the exercise and calendar year, name and CPF.
    static LayoutRelatorio::Cabecalho cabecalho(const IdDeclaracao& id, const QString& relatorio);

private:
    void identificacao(LayoutRelatorio& l, const IdDeclaracao& id);
    void outrasInformacoes(LayoutRelatorio& l, const IdDeclaracao& id, const Declaracao& d);
    void rendPJ(LayoutRelatorio& l, const IdDeclaracao& id, bool dependentes, bool completa);
    void rendPFExterior(LayoutRelatorio& l, const IdDeclaracao& id);
    void isentos(LayoutRelatorio& l, const IdDeclaracao& id, const Declaracao& d);
    void exclusivos(LayoutRelatorio& l, const IdDeclaracao& id, const Declaracao& d);
    void impostoPago(LayoutRelatorio& l, const Declaracao& d);
    void dependentes(LayoutRelatorio& l, const IdDeclaracao& id, const Declaracao& d);
    void pagamentos(LayoutRelatorio& l, const IdDeclaracao& id);
    void bens(LayoutRelatorio& l, const IdDeclaracao& id);
    void dividas(LayoutRelatorio& l, const IdDeclaracao& id);
    void conjuge(LayoutRelatorio& l, const IdDeclaracao& id);
    void inventariante(LayoutRelatorio& l, const IdDeclaracao& id);
    void demaisRendimentos(LayoutRelatorio& l, const IdDeclaracao& id);
    void transportes(LayoutRelatorio& l, const IdDeclaracao& id);
    void resumo(LayoutRelatorio& l, const IdDeclaracao& id);

    // "código - descrição" of a code of the natures of occupation.
    QString naturezaOcupacao(const QString& codigo);

    IFachadaVAXO& fachada_;
    SaidaImpressao& saida_;
    FonteResumo resumo_;
    QHash<QString, QString> naturezas_;
};
