#pragma once

#include "IRepositorioVAXOXML.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <functional>

// The side containers of the rural activity in the declaration document,
// "ATIVIDADERURAL_BRASIL" (side 0) and "ATIVIDADERURAL_EXTERIOR" (side 1),
// children of the root. Every rural repository reaches its elements here,
// for reading and for saving alike. A missing container is created whole:
// "IdsAR" (empty), "RebanhosAR" (the five species at zero), "BensAR" and
// "DividasAR" (empty), "RDsAR" (Brazil: the twelve months at zero; abroad:
// empty) and "ResultadoAR" (no attributes), right after "RendImpostoPago"
// (Brazil) or "ATIVIDADERURAL_BRASIL" (abroad), or at the end when that
// sibling is missing.
class FabricaAtividadeRural {
public:
    static inline const QString kBrasil = QStringLiteral("ATIVIDADERURAL_BRASIL");
    static inline const QString kExterior = QStringLiteral("ATIVIDADERURAL_EXTERIOR");

    static const QString& nomeLado(int lado);

    // Hands the child of that name of the side's container, for reading
    // only, without loading the container into the document: to lerTexto,
    // read straight from the file's text, while the container waits as its
    // bytes and they read whole (a missing child as an empty one, which
    // reads as the tree's null element does); to ler otherwise. A missing
    // side is created first with its fixed records, as reading it always did.
    static void lerFilho(IRepositorioVAXOXML& repositorio, int lado, const QString& nome,
                         const std::function<void(const QDomElement&)>& ler,
                         const std::function<void(const ElementoTextoXML&)>& lerTexto);

    // The side's container, created when missing.
    static QDomElement obterLado(QDomDocument& documento, const QString& ns, int lado);
    // One child of the side's container ("IdsAR", ..., "ResultadoAR");
    // when a damaged container lacks it, an empty one is put in its place.
    static QDomElement obterFilho(QDomDocument& documento, const QString& ns, int lado, const QString& nome);
    // Puts a new child in place of the one of the same name, or in its place
    // among the others.
    static void substituirFilho(QDomDocument& documento, const QString& ns, int lado, const QDomElement& novo);

    // A new, complete container of the side.
    static QDomElement criarLado(QDomDocument& documento, const QString& ns, int lado);

private:
    // The ficha a side's container follows when it is created.
    static QString anteriorDoLado(int lado);
};
