/*
 * Writes a table row as an element with optional "Codigo" and "Descricao" attributes and reads it
 * back. Empty values are left out on writing and a missing attribute reads as empty text, so an
 * empty row round-trips to an empty row.
 */
#include "FabricaElementoTabela.h"

namespace {

const QString kCodigo = QStringLiteral("Codigo");
const QString kDescricao = QStringLiteral("Descricao");

} // namespace

QDomElement FabricaElementoTabela::criarElemento(QDomDocument& documento, const QString& namespaceUri,
                                                 const QString& nome, const ElementoTabela& elemento)
{
    QDomElement no = documento.createElementNS(namespaceUri, nome);
    // A row with an empty code and description produces a bare element carrying only its name.
    if (!elemento.getCodigo().isEmpty())
        no.setAttribute(kCodigo, elemento.getCodigo());
    if (!elemento.getDescricao().isEmpty())
        no.setAttribute(kDescricao, elemento.getDescricao());
    return no;
}

std::unique_ptr<ElementoTabela> FabricaElementoTabela::lerElemento(const QDomElement& elemento)
{
    // A null element yields a default row, so callers can dereference the result without checking
    // it first.
    if (elemento.isNull())
        return std::make_unique<ElementoTabela>();
    return std::make_unique<ElementoTabela>(elemento.attribute(kCodigo), elemento.attribute(kDescricao));
}
