/*
 * Indexes a batch's records by type and, on first request, a type's records by the integer in one
 * field, keeping batch order in each list; a miss returns a shared empty list.
 */
#include "IndiceRegistrosTXT.h"

#include "CamposLidos.h"

namespace {

const IndiceRegistrosTXT::Registros& nenhum()
{
    static const IndiceRegistrosTXT::Registros vazio;
    return vazio;
}

} // namespace

IndiceRegistrosTXT::IndiceRegistrosTXT(const ListaRegistrosTXT& registros)
{
    adicionar(registros);
}

void IndiceRegistrosTXT::adicionar(const ListaRegistrosTXT& registros)
{
    for (const auto& registro : registros)
        porTipo_[registro->getTipo()].append(registro.get());
    // Number indexes built before this call would lack the new records, so all are dropped and
    // rebuilt on the next comNumero.
    porNumero_.clear();
}

const IndiceRegistrosTXT::Registros& IndiceRegistrosTXT::doTipo(const QString& tipo) const
{
    const auto achado = porTipo_.constFind(tipo);
    return achado == porTipo_.constEnd() ? nenhum() : *achado;
}

const IndiceRegistrosTXT::Registros& IndiceRegistrosTXT::comNumero(const QString& tipo, const char* campo, int valor) const
{
    // For example, type "71" and field "CD_ORIGEM" give the key "71/CD_ORIGEM".
    const QString chave = tipo + u'/' + QLatin1StringView(campo);
    auto indice = porNumero_.find(chave);
    if (indice == porNumero_.end()) {
        QHash<int, Registros> novo;
        for (const TRegistroTXT* registro : doTipo(tipo))
            novo[CamposLidos::inteiro(*registro, campo)].append(registro);
        indice = porNumero_.insert(chave, std::move(novo));
    }
    const auto achado = indice->constFind(valor);
    return achado == indice->constEnd() ? nenhum() : *achado;
}
