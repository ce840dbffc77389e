#include "IUnidadesGravacao.h"

namespace {

// The mounted volumes as QStorageInfo reports them (under /media and
// /run/media), after the program's own folder.
class UnidadesMaquina : public IUnidadesGravacao {
public:
    QList<ArquivosEntrega::Unidade> unidades() override { return ArquivosEntrega::unidades(); }
};

std::shared_ptr<IUnidadesGravacao>& dado()
{
    static std::shared_ptr<IUnidadesGravacao> servico;
    return servico;
}

} // namespace

void IUnidadesGravacao::definirServico(std::shared_ptr<IUnidadesGravacao> servico)
{
    dado() = std::move(servico);
}

IUnidadesGravacao& IUnidadesGravacao::servico()
{
    static UnidadesMaquina maquina;
    return dado() ? *dado() : maquina;
}
