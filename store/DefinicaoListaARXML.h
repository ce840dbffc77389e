#pragma once

#include <QString>
#include <array>
#include <vector>

// The cache code, the sides held and the messages of one rural list
// repository, per side (0 Brazil, 1 abroad). The messages follow one
// pattern per operation over the subject words of the repository.
struct DefinicaoListaARXML {
    using PorLado = std::array<QString, 2>;

    int codigoCache = -1;
    std::vector<int> lados;

    PorLado erroCarregando;
    PorLado erroRecuperando;
    PorLado erroOrdenando;
    PorLado erroIncluindo;
    PorLado erroSalvando;
    PorLado salvarAntes;
    PorLado excluirAntes;
    PorLado atualizarAntes;

    // plural: the list ("Bens Rurais Brasil"); singular: one item ("Bem Rural
    // Brasil"); antes: what the "... antes de Recuperar ..." texts name.
    static DefinicaoListaARXML padrao(int codigoCache, std::vector<int> lados, const PorLado& plural,
                                      const PorLado& singular, const PorLado& antes)
    {
        const QString p = QStringLiteral("Repositório XML - ");
        DefinicaoListaARXML d;
        d.codigoCache = codigoCache;
        d.lados = std::move(lados);
        for (std::size_t l = 0; l < 2; ++l) {
            d.erroCarregando[l] = p + QStringLiteral("Erro carregando cache local de ") + plural[l];
            d.erroRecuperando[l] = p + QStringLiteral("Erro recuperando cache local de ") + plural[l];
            d.erroOrdenando[l] = p + QStringLiteral("Erro ao mudar índice de ordenação de ") + plural[l];
            d.erroIncluindo[l] = p + QStringLiteral("Erro ao Incluir ") + singular[l] + QStringLiteral(" no repositório");
            d.erroSalvando[l] = p + QStringLiteral("Erro salvando ") + plural[l];
            d.salvarAntes[l] = p + QStringLiteral("Salvar ") + antes[l] + QStringLiteral(" antes de Recuperar ") + antes[l];
            d.excluirAntes[l] = p + QStringLiteral("Excluir ") + antes[l] + QStringLiteral(" antes de Recuperar ") + antes[l];
            d.atualizarAntes[l] =
                p + QStringLiteral("Atualizar ") + antes[l] + QStringLiteral(" antes de Recuperar ") + antes[l];
        }
        return d;
    }
};
