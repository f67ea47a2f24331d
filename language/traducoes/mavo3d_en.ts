<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Acessibilidade</name>
    <message>
        <source>Propriedades da Camera</source>
        <translation>Camera Properties</translation>
    </message>
    <message>
        <source>Câmera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Posição da câmera no último cálculo</source>
        <translation>Camera position in the last computation</translation>
    </message>
    <message>
        <source>Ponto de visão</source>
        <translation>View point</translation>
    </message>
    <message>
        <source>Ponto para onde a câmera olha</source>
        <translation>Point the camera looks at</translation>
    </message>
    <message>
        <source>Vetor n</source>
        <translation>Vector n</translation>
    </message>
    <message>
        <source>Vetor n unitário, normal ao plano de visão</source>
        <translation>Unit vector n, normal to the view plane</translation>
    </message>
    <message>
        <source>Vetor v</source>
        <translation>Vector v</translation>
    </message>
    <message>
        <source>Vetor v unitário, para cima na vista</source>
        <translation>Unit vector v, up in the view</translation>
    </message>
    <message>
        <source>Vetor u</source>
        <translation>Vector u</translation>
    </message>
    <message>
        <source>Vetor u unitário, para a direita na vista</source>
        <translation>Unit vector u, to the right in the view</translation>
    </message>
    <message>
        <source>Matriz T</source>
        <translation>Matrix T</translation>
    </message>
    <message>
        <source>Translação da câmera para a origem, 4 × 4</source>
        <translation>Translation of the camera to the origin, 4 × 4</translation>
    </message>
    <message>
        <source>Matriz R</source>
        <translation>Matrix R</translation>
    </message>
    <message>
        <source>Rotação para os eixos u, v e n, 4 × 4</source>
        <translation>Rotation to the axes u, v and n, 4 × 4</translation>
    </message>
    <message>
        <source>Matriz (wc,vcs)</source>
        <translation>Matrix (wc,vcs)</translation>
    </message>
    <message>
        <source>Produto R · T, das coordenadas do mundo às de visão, 4 × 4</source>
        <translation>Product R · T, from world to viewing coordinates, 4 × 4</translation>
    </message>
    <message>
        <source>Matriz (perspectiva)</source>
        <translation>Matrix (perspective)</translation>
    </message>
    <message>
        <source>Matriz de perspectiva P, 4 × 4</source>
        <translation>Perspective matrix P, 4 × 4</translation>
    </message>
    <message>
        <source>Matriz (Final)</source>
        <translation>Matrix (Final)</translation>
    </message>
    <message>
        <source>Matriz final P · R · T usada no desenho, 4 × 4</source>
        <translation>Final matrix P · R · T used for drawing, 4 × 4</translation>
    </message>
    <message>
        <source>Câmera X</source>
        <translation>Camera X</translation>
    </message>
    <message>
        <source>Posição da câmera no eixo X, de -1000 a 2500; vale ao pressionar Camera</source>
        <translation>Camera position on the X axis, from -1000 to 2500; takes effect when Camera is pressed</translation>
    </message>
    <message>
        <source>Câmera Y</source>
        <translation>Camera Y</translation>
    </message>
    <message>
        <source>Posição da câmera no eixo Y, de -1000 a 2500; vale ao pressionar Camera</source>
        <translation>Camera position on the Y axis, from -1000 to 2500; takes effect when Camera is pressed</translation>
    </message>
    <message>
        <source>Câmera Z</source>
        <translation>Camera Z</translation>
    </message>
    <message>
        <source>Posição da câmera no eixo Z, de -1000 a 2500; vale ao pressionar Camera</source>
        <translation>Camera position on the Z axis, from -1000 to 2500; takes effect when Camera is pressed</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Olha da posição das barras para a origem e redesenha a vista</source>
        <translation>Looks from the sliders&apos; position at the origin and redraws the view</translation>
    </message>
    <message>
        <source>Vista 3D</source>
        <translation>3D view</translation>
    </message>
    <message>
        <source>Ponto X</source>
        <translation>Point X</translation>
    </message>
    <message>
        <source>Coordenada X do ponto de controle; Enter aplica</source>
        <translation>X coordinate of the control point, with a decimal comma (12,5); Enter applies</translation>
    </message>
    <message>
        <source>Ponto Y</source>
        <translation>Point Y</translation>
    </message>
    <message>
        <source>Coordenada Y do ponto de controle; Enter aplica</source>
        <translation>Y coordinate of the control point, with a decimal comma (12,5); Enter applies</translation>
    </message>
    <message>
        <source>Ponto Z</source>
        <translation>Point Z</translation>
    </message>
    <message>
        <source>Coordenada Z do ponto de controle; Enter aplica</source>
        <translation>Z coordinate of the control point, with a decimal comma (12,5); Enter applies</translation>
    </message>
    <message>
        <source>Setar</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Aplica as coordenadas digitadas ao ponto selecionado</source>
        <translation>Applies the typed coordinates to the selected point</translation>
    </message>
    <message>
        <source>Ponto selecionado</source>
        <translation>Selected point</translation>
    </message>
    <message>
        <source>Linha e coluna do ponto de controle, [i,j]</source>
        <translation>Row and column of the control point, [i,j]</translation>
    </message>
    <message>
        <source>Paleta de cores</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>Setas escolhem a cor; Enter ou Espaço: cor da frente; Shift+Enter: cor de fundo</source>
        <translation>Arrows choose the colour; Enter or Space: front colour; Shift+Enter: background colour</translation>
    </message>
    <message>
        <source>Tons de cinza</source>
        <translation>Shades of grey</translation>
    </message>
    <message>
        <source>Setas escolhem o cinza, acima dele o preto; Enter ou Espaço: cor da frente; Shift+Enter: cor de fundo</source>
        <translation>Arrows choose the grey, black above it; Enter or Space: front colour; Shift+Enter: background colour</translation>
    </message>
    <message>
        <source>Preto</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Cor preta</source>
        <translation>Black colour</translation>
    </message>
    <message>
        <source>Cor escolhida</source>
        <translation>Chosen colour</translation>
    </message>
    <message>
        <source>Cor da frente</source>
        <translation>Front colour</translation>
    </message>
    <message>
        <source>Cor de fundo</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Cor da malha</source>
        <translation>Mesh colour</translation>
    </message>
    <message>
        <source>Cor do piso</source>
        <translation>Floor colour</translation>
    </message>
    <message>
        <source>Vermelho %1, verde %2, azul %3</source>
        <translation>Red %1, green %2, blue %3</translation>
    </message>
    <message>
        <source>Câmera em %1, olhando para %2.</source>
        <translation>Camera at %1, looking at %2.</translation>
    </message>
    <message>
        <source>Ponto [%1,%2] selecionado: (%3; %4; %5).</source>
        <translation>Point [%1,%2] selected: (%3; %4; %5).</translation>
    </message>
    <message>
        <source>As setas escolhem o ponto de controle.</source>
        <translation>The arrow keys choose the control point.</translation>
    </message>
    <message>
        <source>O pipeline de visualização em %1 folha: %2.</source>
        <translation>The viewing pipeline in %1 sheet: %2.</translation>
    </message>
    <message>
        <source>O pipeline de visualização em %1 folhas: %2.</source>
        <translation>The viewing pipeline in %1 sheets: %2.</translation>
    </message>
    <message>
        <source>Câmera X, como as barras a puseram por último</source>
        <translation>Camera X, as the bars last put it</translation>
    </message>
    <message>
        <source>Câmera Y, como as barras a puseram por último</source>
        <translation>Camera Y, as the bars last put it</translation>
    </message>
    <message>
        <source>Câmera Z, como as barras a puseram por último</source>
        <translation>Camera Z, as the bars last put it</translation>
    </message>
    <message>
        <source>Mensagens do programa</source>
        <translation>The program&apos;s messages</translation>
    </message>
    <message>
        <source>As barras que põem a câmera e o ponto selecionado</source>
        <translation>The bars that place the camera, and the selected point</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>A paleta e as cores da frente e de fundo</source>
        <translation>The palette and the front and background colours</translation>
    </message>
    <message>
        <source>Inspetor</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Os vetores e as matrizes do último cálculo</source>
        <translation>The vectors and matrices of the last computation</translation>
    </message>
</context>
<context>
    <name>Dialogos</name>
    <message>
        <source>A cena &quot;%1&quot; tem alterações não salvas.</source>
        <translation>The scene &quot;%1&quot; has unsaved changes.</translation>
    </message>
    <message>
        <source>Deseja salvar as alterações?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Não salvar</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cenas do Mavo 3D (*.mavo3d)</source>
        <translation>Mavo 3D scenes (*.mavo3d)</translation>
    </message>
    <message>
        <source>Abrir cena</source>
        <translation>Open scene</translation>
    </message>
    <message>
        <source>Todos os arquivos (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Salvar cena como</source>
        <translation>Save scene as</translation>
    </message>
    <message>
        <source>Exportar imagem</source>
        <translation>Export image</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Imagem SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
</context>
<context>
    <name>Exemplos</name>
    <message>
        <source>Rede inicial</source>
        <translation>Start-up net</translation>
    </message>
    <message>
        <source>Sela</source>
        <translation>Saddle</translation>
    </message>
    <message>
        <source>Calombo</source>
        <translation>Bump</translation>
    </message>
    <message>
        <source>Onda</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>Torção</source>
        <translation>Twist</translation>
    </message>
</context>
<context>
    <name>Exercicios</name>
    <message>
        <source>Calcule os vetores unitários n, v e u da câmera que olha para o ponto de visão, com o vetor para cima dado.</source>
        <translation>Compute the unit vectors n, v and u of the camera looking at the view point, with the given up vector.</translation>
    </message>
    <message>
        <source>Calcule a matriz %1 da câmera que olha para o ponto de visão.</source>
        <translation>Compute the matrix %1 of the camera looking at the view point.</translation>
    </message>
    <message>
        <source>T·p</source>
        <translation>T·p</translation>
    </message>
    <message>
        <source>R·T·p</source>
        <translation>R·T·p</translation>
    </message>
    <message>
        <source>P·R·T·p, com o seu w</source>
        <translation>P·R·T·p, with its w</translation>
    </message>
    <message>
        <source>P·R·T·p dividido por w (x, y, z)</source>
        <translation>P·R·T·p divided by w (x, y, z)</translation>
    </message>
    <message>
        <source>o pixel do seu marcador numa visão de 708 × 400, sem dividir por w</source>
        <translation>the pixel of its marker in a 708 × 400 view, without dividing by w</translation>
    </message>
    <message>
        <source>Siga o ponto de controle p = P%1 pelo pipeline da câmera e calcule %2.</source>
        <translation>Follow the control point p = P%1 through the camera&apos;s pipeline and compute %2.</translation>
    </message>
    <message>
        <source>Calcule o ponto S(s, t) da superfície de Bézier bicúbica da rede dada (s pondera as linhas da rede, t as colunas).</source>
        <translation>Compute the point S(s, t) of the bicubic Bézier surface of the given net (s weights the net&apos;s rows, t its columns).</translation>
    </message>
    <message>
        <source>Na construção de de Casteljau ao longo de s, calcule os pontos do passo %1 na coluna %2 da rede: %3[i,%2].</source>
        <translation>In the de Casteljau construction along s, compute the points of step %1 in column %2 of the net: %3[i,%2].</translation>
    </message>
    <message>
        <source>Calcule os 16 pesos B[k,l] = Bk(s)·Bl(t) da superfície de Bézier bicúbica (linha k, coluna l, de 1 a 4).</source>
        <translation>Compute the 16 weights B[k,l] = Bk(s)·Bl(t) of the bicubic Bézier surface (row k, column l, 1 to 4).</translation>
    </message>
    <message>
        <source>Números com vírgula decimal; respostas com %1 casas.</source>
        <translation>Numbers with the decimal comma; answers to %1 places.</translation>
    </message>
    <message>
        <source>Exercício %1</source>
        <translation>Exercise %1</translation>
    </message>
    <message>
        <source>Câmera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Gabarito (semente %1)</source>
        <translation>Answer key (seed %1)</translation>
    </message>
    <message>
        <source>Exercícios (semente %1)</source>
        <translation>Exercises (seed %1)</translation>
    </message>
</context>
<context>
    <name>Legenda</name>
    <message>
        <source>u, v, n: eixos da câmera</source>
        <translation>u, v, n: the camera&apos;s axes</translation>
    </message>
    <message>
        <source>Linha de visada</source>
        <translation>Line of sight</translation>
    </message>
    <message>
        <source>Volume de visão</source>
        <translation>View volume</translation>
    </message>
    <message>
        <source>Plano de projeção e a imagem nele</source>
        <translation>Projection plane and the picture on it</translation>
    </message>
    <message>
        <source>Raio do ponto selecionado</source>
        <translation>Ray of the selected point</translation>
    </message>
    <message>
        <source>w = 1: a imagem no plano não é onde os raios o cortam</source>
        <translation>w = 1: the picture on the plane is not where the rays meet it</translation>
    </message>
    <message>
        <source>Câmera, com suas coordenadas</source>
        <translation>Camera, with its coordinates</translation>
    </message>
    <message>
        <source>Piso</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>Malha da superfície</source>
        <translation>The surface&apos;s mesh</translation>
    </message>
</context>
<context>
    <name>LinhaComando</name>
    <message>
        <source>Mostra esta ajuda.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Mostra a versão.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>Sem janela: grava a imagem que &quot;Camera&quot; desenha (.png ou .svg).</source>
        <translation>No window: writes the picture that &quot;Camera&quot; draws (.png or .svg).</translation>
    </message>
    <message>
        <source>Sem janela: escreve os valores do inspetor na saída padrão.</source>
        <translation>No window: writes the inspector&apos;s values to standard output.</translation>
    </message>
    <message>
        <source>Posição da câmera, três inteiros de -1000 a 2500 (padrão: a do arquivo, ou 1500,1500,1500).</source>
        <translation>Camera position, three integers from -1000 to 2500 (default: the file&apos;s, or 1500,1500,1500).</translation>
    </message>
    <message>
        <source>Idioma da janela nesta execução: pt (português) ou en (inglês); sem a opção, o último escolhido na janela.</source>
        <translation>Language of the window for this run: pt (Portuguese) or en (English); without the option, the one last chosen in the window.</translation>
    </message>
    <message>
        <source>Mavo 3D - Curvas Bézier: o pipeline de visualização 3D e superfícies de Bézier.</source>
        <translation>Mavo 3D - Bézier Curves: the 3D viewing pipeline and Bézier surfaces. Numbers are shown and typed with a decimal comma in both languages (12,5 is twelve and a half).</translation>
    </message>
    <message>
        <source>Uma cena .mavo3d.</source>
        <translation>A .mavo3d scene.</translation>
    </message>
    <message>
        <source>Com --exportar: a ampliação do desenho, 100, 150, 200 ou 300 por cento (padrão: 100).</source>
        <translation>With --exportar: the drawing&apos;s zoom, 100, 150, 200 or 300 per cent (default: 100).</translation>
    </message>
    <message>
        <source>Sem janela: escreve como S(s, t) é construído (o ponto, as tangentes, a normal, os pesos, os níveis de de Casteljau e o pixel), por exemplo 0,3/0,7.</source>
        <translation>No window: prints how S(s, t) is built (the point, the tangents, the normal, the weights, the de Casteljau levels and the pixel), for example 0,3/0,7.</translation>
    </message>
    <message>
        <source>Sem janela: grava a vista externa (a câmera, o volume de visão e a imagem no plano de projeção), .png ou .svg.</source>
        <translation>No window: writes the outside view (the camera, the view volume and the picture on the projection plane), .png or .svg.</translation>
    </message>
    <message>
        <source>Com --exportar-externa: de onde a vista externa olha, azimute e elevação em graus (padrão: 95,20).</source>
        <translation>With --exportar-externa: where the outside view looks from, azimuth and elevation in degrees (default: 95,20).</translation>
    </message>
    <message>
        <source>Com --exportar ou --exportar-externa: o tamanho da imagem em pixels, largura x altura (padrão: 708x400; 480x400 para a vista externa).</source>
        <translation>With --exportar or --exportar-externa: the picture&apos;s size in pixels, width x height (default: 708x400; 480x400 for the outside view).</translation>
    </message>
    <message>
        <source>Com --pipeline, --superficie ou --exercicios: texto (padrão, uma linha por item) ou latex (matrizes bmatrix do amsmath; com --exercicios, um documento A4 inteiro).</source>
        <translation>With --pipeline, --superficie or --exercicios: texto (the default, one line per item) or latex (amsmath bmatrix matrices; with --exercicios, a whole A4 document).</translation>
    </message>
    <message>
        <source>Sem janela: escreve N exercícios (de 1 a 1000) tirados da semente, cada um com a sua câmera.</source>
        <translation>No window: writes N exercises (1 to 1000) drawn from the seed, each with its own camera.</translation>
    </message>
    <message>
        <source>Com --exercicios: a semente, um inteiro de 0 a 18446744073709551615; a mesma semente dá os mesmos exercícios.</source>
        <translation>With --exercicios: the seed, an integer from 0 to 18446744073709551615; the same seed gives the same exercises.</translation>
    </message>
    <message>
        <source>Com --exercicios: os tipos, um após o outro (padrão: vetores,matriz,ponto,superficie).</source>
        <translation>With --exercicios: the kinds, one after the other (default: vetores,matriz,ponto,superficie).</translation>
    </message>
    <message>
        <source>Com --pipeline, --superficie ou --exercicios: cada número arredondado a D casas decimais, de 0 a 15 (padrão de --exercicios: 3).</source>
        <translation>With --pipeline, --superficie or --exercicios: every number rounded to D decimal places, 0 to 15 (--exercicios&apos; default: 3).</translation>
    </message>
    <message>
        <source>Com --exercicios: escreve também as respostas.</source>
        <translation>With --exercicios: writes the answers too.</translation>
    </message>
</context>
<context>
    <name>Mavo3D</name>
    <message>
        <source>Mavo 3D - Curvas Bézier</source>
        <translation>Mavo 3D - Bézier Curves</translation>
    </message>
</context>
<context>
    <name>TCopiaInspetor</name>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copiar como LaTeX</source>
        <translation>Copy as LaTeX</translation>
    </message>
    <message>
        <source>Copiar tudo</source>
        <translation>Copy all</translation>
    </message>
</context>
<context>
    <name>TExercicios</name>
    <message>
        <source>Novo exercício</source>
        <translation>New exercise</translation>
    </message>
    <message>
        <source>Vetores n, v e u</source>
        <translation>Vectors n, v and u</translation>
    </message>
    <message>
        <source>Matriz (T, R, R·T, P ou P·R·T)</source>
        <translation>Matrix (T, R, R·T, P or P·R·T)</translation>
    </message>
    <message>
        <source>Um ponto pelo pipeline</source>
        <translation>A point through the pipeline</translation>
    </message>
    <message>
        <source>Um ponto da superfície</source>
        <translation>A point of the surface</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>Semente:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Casas decimais:</source>
        <translation>Decimal places:</translation>
    </message>
    <message>
        <source>Certo</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Errado</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Acertos: %1 de %2</source>
        <translation>Correct: %1 of %2</translation>
    </message>
    <message>
        <source>Exercícios</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Novo exercício…</source>
        <translation>New exercise…</translation>
    </message>
    <message>
        <source>Conferir</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Mostrar resposta</source>
        <translation>Show answer</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>End exercise</translation>
    </message>
    <message>
        <source>Exercício</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Respostas com %1 casas decimais.</source>
        <translation>Answers to %1 decimal places.</translation>
    </message>
    <message>
        <source>x</source>
        <comment>Alt+letra: Exercícios</comment>
        <translation>x</translation>
    </message>
    <message>
        <source>N</source>
        <comment>letra: Novo exercício</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>C</source>
        <comment>letra: Conferir</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>M</source>
        <comment>letra: Mostrar resposta</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>E</source>
        <comment>letra: Encerrar</comment>
        <translation>E</translation>
    </message>
</context>
<context>
    <name>TFolhaPonto</name>
    <message>
        <source>p (mundo)</source>
        <translation>p (world)</translation>
    </message>
    <message>
        <source>O ponto de controle em coordenadas do mundo, com w = 1.</source>
        <translation>The control point in world coordinates, with w = 1.</translation>
    </message>
    <message>
        <source>T·p</source>
        <translation>T·p</translation>
    </message>
    <message>
        <source>Matriz T · p: as quatro linhas, sem arredondar a zero.</source>
        <translation>Matrix T · p: all four rows, without rounding to zero.</translation>
    </message>
    <message>
        <source>R·T·p (vcs)</source>
        <translation>R·T·p (vcs)</translation>
    </message>
    <message>
        <source>Matriz (wc,vcs) · p, as coordenadas de visão: as quatro linhas, sem arredondar a zero.</source>
        <translation>Matrix (wc,vcs) · p, the viewing coordinates: all four rows, without rounding to zero.</translation>
    </message>
    <message>
        <source>P·R·T·p</source>
        <translation>P·R·T·p</translation>
    </message>
    <message>
        <source>Matriz final · p: as quatro linhas, sem arredondar a zero; w é o divisor da perspectiva.</source>
        <translation>Final matrix · p: all four rows, without rounding to zero; w is the perspective divisor.</translation>
    </message>
    <message>
        <source>Na tela (w = 1)</source>
        <translation>On screen (w = 1)</translation>
    </message>
    <message>
        <source>Como a vista coloca os eixos, os marcadores e a malha sem &quot;Perspectiva em todos os pontos&quot;: linhas 1 a 3 da matriz final, valores abaixo de 1E-6 em módulo viram 0, e w = 1.</source>
        <translation>How the view places the axes, the markers and the mesh without &quot;Perspective on all points&quot;: rows 1 to 3 of the final matrix, values below 1E-6 in magnitude become 0, and w = 1.</translation>
    </message>
    <message>
        <source>Dividido por w</source>
        <translation>Divided by w</translation>
    </message>
    <message>
        <source>P·R·T·p com x, y e z divididos por w, como o piso é colocado, e os pontos isolados com &quot;Perspectiva em todos os pontos&quot;.</source>
        <translation>P·R·T·p with x, y and z divided by w, as the floor is placed, and single points with &quot;Perspective on all points&quot;.</translation>
    </message>
    <message>
        <source>Nenhum ponto selecionado</source>
        <translation>No point selected</translation>
    </message>
    <message>
        <source>Sem lugar: w ≤ 0 (no plano da câmera ou atrás)</source>
        <translation>No place: w ≤ 0 (in the camera&apos;s plane or behind it)</translation>
    </message>
    <message>
        <source>Sem pixel: além de 64 bits</source>
        <translation>No pixel: beyond 64 bits</translation>
    </message>
    <message>
        <source>Ponto</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Campos: x e y em cima, z e w embaixo.</source>
        <translation>Fields: x and y above, z and w below.</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Ponto [%1,%2]</source>
        <translation>Point [%1,%2]</translation>
    </message>
    <message>
        <source>O pixel do marcador, do ponto dividido por w.</source>
        <translation>The marker&apos;s pixel, from the point divided by w.</translation>
    </message>
    <message>
        <source>O pixel do marcador, do ponto na tela (w = 1).</source>
        <translation>The marker&apos;s pixel, from the point on screen (w = 1).</translation>
    </message>
    <message>
        <source>Sem pixel: w ≤ 0</source>
        <translation>No pixel: w ≤ 0</translation>
    </message>
    <message>
        <source>S(s, t)</source>
        <translation>S(s, t)</translation>
    </message>
</context>
<context>
    <name>TFolhaSuperficie</name>
    <message>
        <source>Superfície</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Parâmetro s</source>
        <translation>Parameter s</translation>
    </message>
    <message>
        <source>Parâmetro t</source>
        <translation>Parameter t</translation>
    </message>
    <message>
        <source>De 0 a 1, com vírgula decimal; Enter aplica.</source>
        <translation>From 0 to 1, with the decimal comma; Enter applies.</translation>
    </message>
    <message>
        <source>s pesa as linhas da rede (o primeiro índice). </source>
        <translation>s weights the net&apos;s rows (the first index). </translation>
    </message>
    <message>
        <source>t pesa as colunas da rede (o segundo índice). </source>
        <translation>t weights the net&apos;s columns (the second index). </translation>
    </message>
    <message>
        <source>s primeiro</source>
        <translation>s first</translation>
    </message>
    <message>
        <source>t primeiro</source>
        <translation>t first</translation>
    </message>
    <message>
        <source>Construção de de Casteljau ao longo de s, depois de t.</source>
        <translation>De Casteljau construction along s, then along t.</translation>
    </message>
    <message>
        <source>Construção de de Casteljau ao longo de t, depois de s.</source>
        <translation>De Casteljau construction along t, then along s.</translation>
    </message>
    <message>
        <source>Seguir S(s, t) na folha Ponto</source>
        <translation>Follow S(s, t) on the Point sheet</translation>
    </message>
    <message>
        <source>Construção de S(s, t)</source>
        <translation>Construction of S(s, t)</translation>
    </message>
    <message>
        <source>Soma dos pesos: %1</source>
        <translation>Sum of the weights: %1</translation>
    </message>
    <message>
        <source>s de 0 a 1, em passos de 0,01.</source>
        <translation>s from 0 to 1, in steps of 0,01.</translation>
    </message>
    <message>
        <source>t de 0 a 1, em passos de 0,01.</source>
        <translation>t from 0 to 1, in steps of 0,01.</translation>
    </message>
    <message>
        <source>Mostra o resto da construção.</source>
        <translation>Shows the rest of the construction.</translation>
    </message>
    <message>
        <source>A folha Ponto mostra o caminho de S(s, t) pelo pipeline em vez do ponto selecionado.</source>
        <translation>The Point sheet shows the road of S(s, t) through the pipeline instead of the selected point.</translation>
    </message>
    <message>
        <source>Rolagem horizontal da folha Superfície</source>
        <translation>Horizontal scrolling of the Surface sheet</translation>
    </message>
    <message>
        <source>Rolagem vertical da folha Superfície</source>
        <translation>Vertical scrolling of the Surface sheet</translation>
    </message>
    <message>
        <source>S, as tangentes, a normal unitária, os pesos B_k(s)·B_l(t) (linha k, coluna l), os níveis de de Casteljau (s1[linha,coluna]...) e o pixel do marcador de S.</source>
        <translation>S, the tangents, the unit normal, the weights B_k(s)·B_l(t) (row k, column l), the de Casteljau levels (s1[row,column]...) and the pixel of S&apos;s marker.</translation>
    </message>
</context>
<context>
    <name>TInspetor</name>
    <message>
        <source>WC </source>
        <translation>WC </translation>
    </message>
    <message>
        <source>VCS</source>
        <translation>VCS</translation>
    </message>
    <message>
        <source>Matriz</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>Perspectiva</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Posição da Camera:</source>
        <translation>Camera Position:</translation>
    </message>
    <message>
        <source>Ponto de Visão :</source>
        <translation>View Point:</translation>
    </message>
    <message>
        <source>Vetores :</source>
        <translation>Vectors :</translation>
    </message>
    <message>
        <source>Distância do Plano (Z):</source>
        <translation>Distance to the Plane (Z):</translation>
    </message>
    <message>
        <source>Matriz T :</source>
        <translation>Matrix T :</translation>
    </message>
    <message>
        <source>Matriz R:</source>
        <translation>Matrix R:</translation>
    </message>
    <message>
        <source>Matriz (wc,vcs):</source>
        <translation>Matrix (wc,vcs):</translation>
    </message>
    <message>
        <source>Matriz (perspectiva):</source>
        <translation>Matrix (perspective):</translation>
    </message>
    <message>
        <source>Matriz(Final):</source>
        <translation>Matrix(Final):</translation>
    </message>
</context>
<context>
    <name>TPrincipal</name>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Abrir cena…</source>
        <translation>Open scene…</translation>
    </message>
    <message>
        <source>Salvar cena</source>
        <translation>Save scene</translation>
    </message>
    <message>
        <source>Salvar cena como…</source>
        <translation>Save scene as…</translation>
    </message>
    <message>
        <source>Exportar imagem…</source>
        <translation>Export image…</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Propriedades da Camera</source>
        <translation>Camera Properties</translation>
    </message>
    <message>
        <source>Atualizar ao mover</source>
        <translation>Update while moving</translation>
    </message>
    <message>
        <source>Perspectiva em todos os pontos</source>
        <translation>Perspective on all points</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Setar</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Ponto </source>
        <translation>Point </translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation>Ink:</translation>
    </message>
    <message>
        <source>A</source>
        <comment>Alt+letra: Arquivo</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>A</source>
        <comment>letra: Abrir cena…</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>S</source>
        <comment>letra: Salvar cena</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>o</source>
        <comment>letra: Salvar cena como…</comment>
        <translation>a</translation>
    </message>
    <message>
        <source>E</source>
        <comment>letra: Exportar imagem…</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>r</source>
        <comment>letra: Sair</comment>
        <translation>Q</translation>
    </message>
    <message>
        <source>E</source>
        <comment>Alt+letra: Exibir</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>P</source>
        <comment>letra: Propriedades da Camera</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>A</source>
        <comment>letra: Atualizar ao mover</comment>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <comment>letra: Vista externa</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>T</source>
        <comment>letra: Perspectiva em todos os pontos</comment>
        <translation>a</translation>
    </message>
    <message>
        <source>I</source>
        <comment>letra: Idioma</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>Imagem exportada para %1</source>
        <translation>Image exported to %1</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Frente</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Lado</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Cima</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Baixo</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Câmera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Valores completos</source>
        <translation>Full values</translation>
    </message>
    <message>
        <source>C</source>
        <comment>letra: Valores completos</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>m</source>
        <comment>letra: Câmera</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>P</source>
        <comment>letra: Padrão</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>F</source>
        <comment>letra: Frente</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>L</source>
        <comment>letra: Lado</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>C</source>
        <comment>letra: Cima</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>B</source>
        <comment>letra: Baixo</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>Ampliação</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>o</source>
        <comment>letra: Ampliação</comment>
        <translation>Z</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Exemplos</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Rede de controle</source>
        <translation>Control net</translation>
    </message>
    <message>
        <source>Rótulos dos pontos</source>
        <translation>Point labels</translation>
    </message>
    <message>
        <source>Construção de de Casteljau</source>
        <translation>De Casteljau construction</translation>
    </message>
    <message>
        <source>d</source>
        <comment>Alt+letra: Editar</comment>
        <translation>d</translation>
    </message>
    <message>
        <source>D</source>
        <comment>letra: Desfazer</comment>
        <translation>U</translation>
    </message>
    <message>
        <source>R</source>
        <comment>letra: Refazer</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>m</source>
        <comment>letra: Exemplos</comment>
        <translation>x</translation>
    </message>
    <message>
        <source>R</source>
        <comment>letra: Rede de controle</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>l</source>
        <comment>letra: Rótulos dos pontos</comment>
        <translation>b</translation>
    </message>
    <message>
        <source>j</source>
        <comment>letra: Construção de de Casteljau</comment>
        <translation>d</translation>
    </message>
    <message>
        <source>setar ponto [%1,%2]</source>
        <translation>set point [%1,%2]</translation>
    </message>
    <message>
        <source>mover ponto [%1,%2]</source>
        <translation>move point [%1,%2]</translation>
    </message>
    <message>
        <source>cor da frente</source>
        <translation>front colour</translation>
    </message>
    <message>
        <source>cor do fundo</source>
        <translation>background colour</translation>
    </message>
    <message>
        <source>exemplo %1</source>
        <translation>example %1</translation>
    </message>
    <message>
        <source>Desfazer %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Refazer %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>Refazer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Vista externa exportada para %1</source>
        <translation>Outside view exported to %1</translation>
    </message>
    <message>
        <source>x</source>
        <comment>letra: Acoplar vista externa</comment>
        <translation>k</translation>
    </message>
    <message>
        <source>sem título</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Copiado: %1</source>
        <translation>Copied: %1</translation>
    </message>
    <message>
        <source>Ampliar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Reduzir</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Copiar imagem</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Centralizar</source>
        <translation>Centre picture</translation>
    </message>
    <message>
        <source>Teclas</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>O que fazem</source>
        <translation>What they do</translation>
    </message>
    <message>
        <source>Atalhos do teclado</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Mavo 3D - Curvas Bézier %1&lt;/h3&gt;&lt;p&gt;Um programa para estudar a transformação de visão em 3D (câmera, ponto de visão, projeção perspectiva, coordenadas de tela) e as superfícies bicúbicas de Bézier com a construção de de Casteljau.&lt;/p&gt;&lt;p&gt;Licença MIT. Qt %2.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Mavo 3D - Bézier Curves %1&lt;/h3&gt;&lt;p&gt;A program to study the 3D viewing transformation (camera, view point, perspective projection, screen coordinates) and bicubic Bézier surfaces with the de Casteljau construction.&lt;/p&gt;&lt;p&gt;MIT licence. Qt %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sobre o Mavo 3D</source>
        <translation>About Mavo 3D</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>u</source>
        <comment>Alt+letra: Ajuda</comment>
        <translation>H</translation>
    </message>
    <message>
        <source>A</source>
        <comment>letra: Atalhos do teclado</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>S</source>
        <comment>letra: Sobre o Mavo 3D</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>c</source>
        <comment>letra: Recentes</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>z</source>
        <comment>letra: Centralizar</comment>
        <translation>e</translation>
    </message>
    <message>
        <source>%1 não existe mais; foi tirado de &quot;Recentes&quot;.</source>
        <translation>%1 is no longer there; it was taken off &quot;Recent scenes&quot;.</translation>
    </message>
    <message>
        <source>Recentes</source>
        <translation>Recent scenes</translation>
    </message>
    <message numerus="yes">
        <source>%n arquivos</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message>
        <source>isto</source>
        <translation>this</translation>
    </message>
    <message>
        <source>Não se abre %1: solte um arquivo de cena (.mavo3d).</source>
        <translation>%1 does not open: drop a scene file (.mavo3d).</translation>
    </message>
    <message>
        <source>Coordenada %1 da câmera, de −1000 a 2500. Setas e Page Up/Page Down a movem; &quot;Camera&quot; redesenha a vista nela.</source>
        <translation>The camera&apos;s %1 coordinate, from −1000 to 2500. Arrows and Page Up/Page Down move it; &quot;Camera&quot; redraws the view from it.</translation>
    </message>
    <message>
        <source>Calcula a transformação de visão para a câmera das barras e redesenha a vista</source>
        <translation>Computes the viewing transformation for the sliders&apos; camera and redraws the view</translation>
    </message>
    <message>
        <source>Põe no ponto selecionado as coordenadas digitadas (Enter numa caixa faz o mesmo)</source>
        <translation>Puts the typed coordinates on the selected point (Enter in a box does the same)</translation>
    </message>
    <message>
        <source>Coordenada %1 do ponto de controle selecionado; Enter aplica</source>
        <translation>The selected control point&apos;s %1 coordinate; Enter applies it</translation>
    </message>
    <message>
        <source>Clique num ponto de controle para selecioná-lo e arraste-o para movê-lo; as setas escolhem o vizinho. A roda amplia em torno do ponteiro, o botão do meio (ou Espaço + arrastar) desloca a imagem, Home a centraliza; o botão direito abre o menu.</source>
        <translation>Click a control point to select it and drag it to move it; the arrows choose its neighbour. The wheel zooms about the pointer, the middle button (or Space + drag) pans the picture, Home centres it; the right button opens the menu.</translation>
    </message>
    <message>
        <source>Paleta: botão esquerdo escolhe a cor da frente (a malha), o direito a do fundo (o piso)</source>
        <translation>Palette: the left button chooses the front colour (the mesh), the right one the background colour (the floor)</translation>
    </message>
    <message>
        <source>Tons de cinza e, no alto, o preto: botão esquerdo para a frente, direito para o fundo</source>
        <translation>Shades of grey and, at the top, black: left button for the front, right for the background</translation>
    </message>
    <message>
        <source>A cor sob o ponteiro</source>
        <translation>The colour under the pointer</translation>
    </message>
    <message>
        <source>Cor da frente: a malha da superfície</source>
        <translation>Front colour: the surface&apos;s mesh</translation>
    </message>
    <message>
        <source>Cor do fundo: o piso</source>
        <translation>Background colour: the floor</translation>
    </message>
    <message>
        <source>A câmera, o ponto de visão e os vetores n, v e u</source>
        <translation>The camera, the view point and the vectors n, v and u</translation>
    </message>
    <message>
        <source>As matrizes T e R, que levam o mundo às coordenadas da câmera</source>
        <translation>The matrices T and R, which take the world to the camera&apos;s coordinates</translation>
    </message>
    <message>
        <source>A matriz de visão R·T</source>
        <translation>The viewing matrix R·T</translation>
    </message>
    <message>
        <source>A distância, a matriz perspectiva P e a final P·R·T</source>
        <translation>The distance, the perspective matrix P and the final P·R·T</translation>
    </message>
    <message>
        <source>O ponto selecionado em cada passo do pipeline</source>
        <translation>The selected point at each step of the pipeline</translation>
    </message>
    <message>
        <source>O ponto S(s, t) da superfície e sua construção</source>
        <translation>The surface&apos;s point S(s, t) and its construction</translation>
    </message>
    <message>
        <source>Abre uma cena salva (.mavo3d)</source>
        <translation>Opens a saved scene (.mavo3d)</translation>
    </message>
    <message>
        <source>Salva a cena e a vista no arquivo em uso</source>
        <translation>Saves the scene and the view to the file in use</translation>
    </message>
    <message>
        <source>Salva a cena e a vista num arquivo novo</source>
        <translation>Saves the scene and the view to a new file</translation>
    </message>
    <message>
        <source>Grava a imagem da vista em PNG ou SVG</source>
        <translation>Writes the view&apos;s picture as PNG or SVG</translation>
    </message>
    <message>
        <source>Fecha o programa</source>
        <translation>Closes the program</translation>
    </message>
    <message>
        <source>Desfaz a última edição da rede ou das cores</source>
        <translation>Undoes the last edit of the net or the colours</translation>
    </message>
    <message>
        <source>Refaz a edição desfeita</source>
        <translation>Redoes the undone edit</translation>
    </message>
    <message>
        <source>Mostra ou esconde o inspetor com os passos do pipeline</source>
        <translation>Shows or hides the inspector with the steps of the pipeline</translation>
    </message>
    <message>
        <source>Redesenha a vista enquanto as barras se movem</source>
        <translation>Redraws the view while the sliders move</translation>
    </message>
    <message>
        <source>Mostra o mundo e a câmera vistos de fora; arraste a câmera para movê-la</source>
        <translation>Shows the world and the camera seen from outside; drag the camera to move it</translation>
    </message>
    <message>
        <source>Divide por w também os pontos da malha e da rede</source>
        <translation>Divides the mesh&apos;s and the net&apos;s points by w too</translation>
    </message>
    <message>
        <source>Mostra os números do inspetor por inteiro</source>
        <translation>Shows the inspector&apos;s numbers in full</translation>
    </message>
    <message>
        <source>Põe a origem da imagem de volta no centro da vista</source>
        <translation>Puts the picture&apos;s origin back at the view&apos;s centre</translation>
    </message>
    <message>
        <source>Desenha as linhas da rede de controle</source>
        <translation>Draws the control net&apos;s lines</translation>
    </message>
    <message>
        <source>Escreve [i,j] junto a cada ponto de controle</source>
        <translation>Writes [i,j] beside each control point</translation>
    </message>
    <message>
        <source>Desenha a construção de de Casteljau do ponto S(s, t)</source>
        <translation>Draws the de Casteljau construction of the point S(s, t)</translation>
    </message>
    <message>
        <source>Textos em português</source>
        <translation>Texts in Portuguese</translation>
    </message>
    <message>
        <source>Textos em inglês</source>
        <translation>Texts in English</translation>
    </message>
    <message>
        <source>Lista todas as teclas do programa</source>
        <translation>Lists all the program&apos;s keys</translation>
    </message>
    <message>
        <source>Versão, licença e o que o programa ensina</source>
        <translation>Version, licence and what the program teaches</translation>
    </message>
    <message>
        <source>Põe a imagem da vista na área de transferência, nos pixels da tela</source>
        <translation>Puts the view&apos;s picture on the clipboard, at the screen&apos;s pixels</translation>
    </message>
    <message>
        <source>Amplia a vista um passo</source>
        <translation>Zooms the view in one step</translation>
    </message>
    <message>
        <source>Reduz a vista um passo</source>
        <translation>Zooms the view out one step</translation>
    </message>
    <message>
        <source>Enquadra de novo a cena inteira</source>
        <translation>Frames the whole scene again</translation>
    </message>
    <message>
        <source>Grava a imagem da vista externa em PNG ou SVG</source>
        <translation>Writes the outside view&apos;s picture as PNG or SVG</translation>
    </message>
    <message>
        <source>Copia o texto selecionado</source>
        <translation>Copies the selected text</translation>
    </message>
    <message>
        <source>Copia a seleção como uma tabela LaTeX</source>
        <translation>Copies the selection as a LaTeX table</translation>
    </message>
    <message>
        <source>Copia a folha inteira</source>
        <translation>Copies the whole sheet</translation>
    </message>
    <message>
        <source>Cenas prontas para começar</source>
        <translation>Ready scenes to start from</translation>
    </message>
    <message>
        <source>As últimas cenas abertas ou salvas</source>
        <translation>The last scenes opened or saved</translation>
    </message>
    <message>
        <source>Câmeras em lugares conhecidos</source>
        <translation>Cameras at known places</translation>
    </message>
    <message>
        <source>O tamanho da imagem na tela</source>
        <translation>The picture&apos;s size on the screen</translation>
    </message>
    <message>
        <source>A língua dos textos</source>
        <translation>The language of the texts</translation>
    </message>
    <message>
        <source>Vista ampliada a %1</source>
        <translation>View zoomed to %1</translation>
    </message>
    <message>
        <source>Abre a cena de exemplo &quot;%1&quot;</source>
        <translation>Opens the example scene &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Põe as barras e a câmera em %1</source>
        <translation>Puts the sliders and the camera at %1</translation>
    </message>
    <message>
        <source>Abre %1</source>
        <translation>Opens %1</translation>
    </message>
    <message>
        <source>Redesenha a vista da câmera das barras, como o botão &quot;Camera&quot;</source>
        <translation>Redraws the view from the sliders&apos; camera, as the &quot;Camera&quot; button does</translation>
    </message>
    <message>
        <source>Não se abre %1 durante um exercício.</source>
        <translation>%1 is not opened during an exercise.</translation>
    </message>
</context>
<context>
    <name>TTeclas</name>
    <message>
        <source>Vista: o ponto de controle vizinho</source>
        <translation>View: the neighbouring control point</translation>
    </message>
    <message>
        <source>Vista: ampliação em torno do ponteiro</source>
        <translation>View: zoom about the pointer</translation>
    </message>
    <message>
        <source>Roda do mouse</source>
        <translation>Mouse wheel</translation>
    </message>
    <message>
        <source>Vista: desloca a imagem</source>
        <translation>View: pans the picture</translation>
    </message>
    <message>
        <source>Botão do meio + arrastar</source>
        <translation>Middle button + drag</translation>
    </message>
    <message>
        <source>%1 + arrastar</source>
        <translation>%1 + drag</translation>
    </message>
    <message>
        <source>O controle seguinte, o anterior</source>
        <translation>The next control, the previous one</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Caixas do ponto: Setar</source>
        <translation>Point boxes: Set</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Botões: pressiona</source>
        <translation>Buttons: presses them</translation>
    </message>
    <message>
        <source>Paleta: a cor sob o teclado</source>
        <translation>Palette: the colour under the keyboard</translation>
    </message>
    <message>
        <source>Paleta: escolhe a cor da frente</source>
        <translation>Palette: chooses the front colour</translation>
    </message>
    <message>
        <source>Paleta: escolhe a cor do fundo</source>
        <translation>Palette: chooses the background colour</translation>
    </message>
    <message>
        <source>Barras da câmera: avança 100</source>
        <translation>Camera bars: forward 100</translation>
    </message>
    <message>
        <source>Barras da câmera: recua 100</source>
        <translation>Camera bars: back 100</translation>
    </message>
    <message>
        <source>Vista externa: gira</source>
        <translation>Outside view: turns</translation>
    </message>
    <message>
        <source>Vista externa: aproxima</source>
        <translation>Outside view: nearer</translation>
    </message>
    <message>
        <source>Vista externa: afasta</source>
        <translation>Outside view: farther</translation>
    </message>
    <message>
        <source>Vista externa: ângulos iniciais</source>
        <translation>Outside view: first angles</translation>
    </message>
    <message>
        <source>Vista externa: enquadra</source>
        <translation>Outside view: frames the scene</translation>
    </message>
    <message>
        <source>Vista externa: ampliação em torno do ponteiro</source>
        <translation>Outside view: zoom about the pointer</translation>
    </message>
    <message>
        <source>Vista externa: desloca</source>
        <translation>Outside view: pans</translation>
    </message>
    <message>
        <source>Botão do meio ou Shift + arrastar</source>
        <translation>Middle button or Shift + drag</translation>
    </message>
    <message>
        <source>Vista externa: desfaz o arrasto da câmera</source>
        <translation>Outside view: undoes the camera&apos;s drag</translation>
    </message>
    <message>
        <source>Abre o menu da letra sublinhada</source>
        <translation>Opens the menu of the underlined letter</translation>
    </message>
    <message>
        <source>Alt + letra</source>
        <translation>Alt + letter</translation>
    </message>
</context>
<context>
    <name>TVistaExterna</name>
    <message>
        <source>Vista externa</source>
        <translation>Outside view</translation>
    </message>
    <message>
        <source>&amp;Enquadrar</source>
        <translation>&amp;Frame</translation>
    </message>
    <message>
        <source>E&amp;xportar imagem…</source>
        <translation>E&amp;xport image…</translation>
    </message>
    <message>
        <source>Arraste para girar, arraste a câmera para movê-la, o botão do meio ou Shift + arrastar desloca, a roda aproxima ou afasta em torno do ponteiro, clique duas vezes para voltar ao início, F para enquadrar; o menu de contexto exporta a imagem</source>
        <translation>Drag to turn, drag the camera to move it, the middle button or Shift + drag pans, the wheel comes nearer or goes farther about the pointer, double-click to go back to the start, F to frame; the context menu exports the picture</translation>
    </message>
    <message>
        <source>Acoplar vista externa</source>
        <translation>Dock outside view</translation>
    </message>
</context>
</TS>
