#pragma once

// The question before a new declaration: import last year's data? Put as a
// confirmation with "&Sim", "&Não" and "&Ajuda"; Yes is true, No false, and
// closing it otherwise raises the silent EAbortar.
class TfrImpExercAnterior {
public:
    static constexpr int kContextoAjuda = 11505;

    static bool perguntar();
};
