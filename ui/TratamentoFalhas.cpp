/*
 * Keeps the registered closing and ending callbacks and the ended flag in function-local statics,
 * and hands each failure to a TratadorExcecoes built over them.
 */
#include "TratamentoFalhas.h"

#include "core/TMsgErro.h"
#include "core/TratadorExcecoes.h"

#include <QCoreApplication>

namespace {

std::function<void()>& fechamento()
{
    static std::function<void()> f;
    return f;
}

std::function<void()>& termino()
{
    static std::function<void()> f;
    return f;
}

bool& terminado()
{
    static bool t = false;
    return t;
}

} // namespace

void TratamentoFalhas::definirFechamento(std::function<void()> fecharDeclaracao)
{
    fechamento() = std::move(fecharDeclaracao);
}

void TratamentoFalhas::definirTermino(std::function<void()> terminarPrograma)
{
    termino() = std::move(terminarPrograma);
}

bool TratamentoFalhas::terminou()
{
    return terminado();
}

void TratamentoFalhas::tratar(std::exception_ptr falha)
{
    const TratadorExcecoes tratador(
        TMsgErro::servico(),
        [] {
            if (fechamento())
                fechamento()();
        },
        [] {
            // Set before the callback runs, so terminou() is already true inside it; with no
            // ending callback the event loop exits with code 1.
            terminado() = true;
            if (termino())
                termino()();
            else
                QCoreApplication::exit(1);
        });
    tratador.tratar(falha);
}
