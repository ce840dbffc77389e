/*
 * Holds the reference-table catalogue as pairs of a table number and its definition text, and
 * answers two questions from it: which numbers exist and what the definition of one number is.
 * Both walk the same array, so getNumeros lists numbers in array order. For example, the
 * Representacoes entry gives a three-wide code followed by columns of 25, 25 and 40, one for each
 * field of Representacao.
 */
#include "TDefRepositorios.h"

namespace {

struct Definicao {
    int numero;
    const char* texto;
};

// The fourteen entries are kept in ascending number order, which is the order getNumeros promises,
// so a new table must be placed by its number.
constexpr Definicao kCatalogo[] = {
    {TDefRepositorios::UFs, "UFs,2,20"},
    {TDefRepositorios::NaturezaOcupacao, "NaturezaOcupacao,2,117"},
    {TDefRepositorios::Representacoes, "Representacoes,3,25,25,40"},
    {TDefRepositorios::OcupPrincipal1, "OcupPrincipal1,2,100"},
    {TDefRepositorios::OcupPrincipal2, "OcupPrincipal2,2,3,140"},
    {TDefRepositorios::Dependencias, "Dependencias,2,120"},
    {TDefRepositorios::TipoBens, "TipoBens,2,120"},
    {TDefRepositorios::TipoDivida, "TipoDivida,2,60"},
    {TDefRepositorios::TipoPagamentos, "TipoPagamentos,2,75"},
    {TDefRepositorios::TipoAtividadesRurais, "TipoAtividadesRurais,2,140"},
    {TDefRepositorios::CondicoesExploracao, "CondicoesExploracao,1,60"},
    {TDefRepositorios::Bancos, "Bancos,3,60"},
    {TDefRepositorios::TipoBensAR, "TipoBensAR,2,120"},
    {TDefRepositorios::Paises, "Paises,3,42"},
};

} // namespace

QList<int> TDefRepositorios::getNumeros()
{
    QList<int> numeros;
    for (const Definicao& d : kCatalogo)
        numeros.append(d.numero);
    return numeros;
}

// This is a linear scan that returns the first match, converted from Latin-1. A number not listed,
// such as 8, gives the empty text.
QString TDefRepositorios::getDefinicao(int numero)
{
    for (const Definicao& d : kCatalogo) {
        if (d.numero == numero)
            return QString::fromLatin1(d.texto);
    }
    return {};
}
