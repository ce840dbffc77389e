/*
 * Builds the answer table from key-answer pairs; a repeated key keeps the last answer given.
 */
#include "Respostas.h"

Respostas::Respostas(std::initializer_list<std::pair<ChavePergunta, bool>> respostas)
{
    for (const auto& [chave, sim] : respostas)
        respostas_.insert(chave, sim);
}
