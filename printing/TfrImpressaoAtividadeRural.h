#pragma once

#include <QHash>
#include <QString>

class IFachadaVAXO;
class IdDeclaracao;
class SaidaImpressao;

// The rural-activity demonstrative of one side (0 Brazil, 1 abroad): the
// properties, the revenue and expenses, the result, the livestock, the
// assets and the debts of the activity.
class TfrImpressaoAtividadeRural {
public:
    TfrImpressaoAtividadeRural(IFachadaVAXO& fachada, SaidaImpressao& saida) : fachada_(fachada), saida_(saida) {}

    void imprimir(const IdDeclaracao& id, int lado);

    // A side is printed only when it has a property.
    static bool temImovel(IFachadaVAXO& fachada, const IdDeclaracao& id, int lado);
    // "123.456.789-09-Atividade Rural-VAXO2003".
    static QString nomeDocumento(const IdDeclaracao& id);

private:
    QString nomePais(const QString& codigo);

    IFachadaVAXO& fachada_;
    SaidaImpressao& saida_;
    QHash<QString, QString> paises_;
};
