<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Announce</name>
    <message>
        <source>Nothing has been announced yet.</source>
        <translation>Todavía no se ha anunciado nada.</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>File not found: %1 (looked in %2)</source>
        <translation>No se encuentra el archivo: %1 (buscado en %2)</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>%1 is an invalid float</source>
        <translation>%1 no es un número válido</translation>
    </message>
    <message>
        <source>%1 is an invalid integer</source>
        <translation>%1 no es un número entero válido</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Desbordamiento de coma flotante</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encuentra el archivo</translation>
    </message>
    <message>
        <source>resistors.txt is not a regular file</source>
        <translation>resistors.txt no es un archivo normal</translation>
    </message>
    <message>
        <source>resistors.txt is larger than 64 KiB</source>
        <translation>resistors.txt ocupa más de 64 KiB</translation>
    </message>
    <message>
        <source>resistors.txt holds more than 24 base values</source>
        <translation>resistors.txt contiene más de 24 valores base</translation>
    </message>
    <message>
        <source>resistors.txt line %1: the base value %2 is outside 10 to 99</source>
        <translation>resistors.txt, línea %1: el valor base %2 no está entre 10 y 99</translation>
    </message>
    <message>
        <source>resistors.txt line %1: the base value %2 is not greater than the one before</source>
        <translation>resistors.txt, línea %1: el valor base %2 no es mayor que el anterior</translation>
    </message>
    <message>
        <source>resistors.txt gives %1 standard values of at least 2 Ω; the table needs exactly 161</source>
        <translation>resistors.txt da %1 valores normalizados de al menos 2 Ω; la tabla necesita exactamente 161</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a typed value, quoted in a sentence</comment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>Explanations</name>
    <message>
        <source>F6 moves to the explanations, one after the other; the arrow keys read them line by line, and Tab leaves them.</source>
        <translation>F6 pasa a las explicaciones, una tras otra; las teclas de flecha las leen línea a línea, y Tab sale de ellas.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the picture could not be encoded</source>
        <translation>no se ha podido codificar la imagen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;End program</source>
        <translation>&amp;Terminar el programa</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>kilohertz</source>
        <translation>kilohercios</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>hercios</translation>
    </message>
    <message>
        <source>millisecond</source>
        <translation>milisegundo</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>milisegundos</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>millivolt</source>
        <translation>milivoltio</translation>
    </message>
    <message>
        <source>millivolts</source>
        <translation>milivoltios</translation>
    </message>
    <message>
        <source>volt</source>
        <translation>voltio</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>voltios</translation>
    </message>
    <message>
        <source>kilohm</source>
        <translation>kiloohmio</translation>
    </message>
    <message>
        <source>kilohms</source>
        <translation>kiloohmios</translation>
    </message>
    <message>
        <source>megohm</source>
        <translation>megaohmio</translation>
    </message>
    <message>
        <source>megohms</source>
        <translation>megaohmios</translation>
    </message>
    <message>
        <source>ohm</source>
        <translation>ohmio</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>ohmios</translation>
    </message>
    <message>
        <source>microfarad</source>
        <translation>microfaradio</translation>
    </message>
    <message>
        <source>microfarads</source>
        <translation>microfaradios</translation>
    </message>
    <message>
        <source>nanofarad</source>
        <translation>nanofaradio</translation>
    </message>
    <message>
        <source>nanofarads</source>
        <translation>nanofaradios</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>por ciento</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>one</source>
        <comment>plural rule</comment>
        <extracomment>how a spoken unit&apos;s singular is chosen: write &quot;one&quot; where only the number 1 takes it, &quot;below two&quot; where every number under 2 does (French: 0,5 seconde, 1,5 seconde)</extracomment>
        <translation>one</translation>
    </message>
</context>
<context>
    <name>TCalcError</name>
    <message>
        <source>No standard resistor values are loaded: check the file resistors.txt.</source>
        <translation>No hay valores normalizados de resistencias cargados: compruebe el archivo resistors.txt.</translation>
    </message>
    <message>
        <source>Capacitor C must be greater than 0</source>
        <translation>El condensador C debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Capacitance C must be greater than 0</source>
        <translation>La capacidad C debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Mark time Tm must be greater than 0!</source>
        <translation>¡El tiempo en alto Tm debe ser mayor que 0!</translation>
    </message>
    <message>
        <source>Space time Ts must be greater than 0!</source>
        <translation>¡El tiempo en bajo Ts debe ser mayor que 0!</translation>
    </message>
    <message>
        <source>These mark and space times are not possible with this circuit!</source>
        <translation>¡Estos tiempos en alto y en bajo no son posibles con este circuito!</translation>
    </message>
    <message>
        <source>Time period T must be greater than 0!</source>
        <translation>¡El tiempo T debe ser mayor que 0!</translation>
    </message>
    <message>
        <source>Resistance R must be greater than 0!</source>
        <translation>¡La resistencia R debe ser mayor que 0!</translation>
    </message>
    <message>
        <source>Resistance R1 must be greater than 0!</source>
        <translation>¡La resistencia R1 debe ser mayor que 0!</translation>
    </message>
    <message>
        <source>Resistance R2 must be greater than 0!</source>
        <translation>¡La resistencia R2 debe ser mayor que 0!</translation>
    </message>
    <message>
        <source>Resistance R should be between 100Ω and 10MΩ!</source>
        <translation>¡La resistencia R debe estar entre 100 Ω y 10 MΩ!</translation>
    </message>
    <message>
        <source>Resistance R1 should be between 100Ω and 10MΩ!</source>
        <translation>¡La resistencia R1 debe estar entre 100 Ω y 10 MΩ!</translation>
    </message>
    <message>
        <source>Resistance R2 should be between 100Ω and 10MΩ!</source>
        <translation>¡La resistencia R2 debe estar entre 100 Ω y 10 MΩ!</translation>
    </message>
    <message>
        <source>Resistance R should be a standard resistor!</source>
        <translation>¡La resistencia R debe tener un valor normalizado!</translation>
    </message>
    <message>
        <source>Resistance R1 should be a standard resistor!</source>
        <translation>¡La resistencia R1 debe tener un valor normalizado!</translation>
    </message>
    <message>
        <source>Resistance R2 should be a standard resistor!</source>
        <translation>¡La resistencia R2 debe tener un valor normalizado!</translation>
    </message>
    <message>
        <source>Resistance R should be between 100Ω and 10MΩ. Actually would be %1Ω!</source>
        <translation>La resistencia R debe estar entre 100 Ω y 10 MΩ. ¡Saldría %1 Ω!</translation>
    </message>
    <message>
        <source>Resistance R1 should be between 100Ω and 10MΩ. Actually would be %1Ω!</source>
        <translation>La resistencia R1 debe estar entre 100 Ω y 10 MΩ. ¡Saldría %1 Ω!</translation>
    </message>
    <message>
        <source>Resistance R2 should be between 100Ω and 10MΩ. Actually would be %1Ω!</source>
        <translation>La resistencia R2 debe estar entre 100 Ω y 10 MΩ. ¡Saldría %1 Ω!</translation>
    </message>
    <message>
        <source>Resistance R should be between 100Ω and 10MΩ. Actually would be %1MΩ!</source>
        <translation>La resistencia R debe estar entre 100 Ω y 10 MΩ. ¡Saldría %1 MΩ!</translation>
    </message>
    <message>
        <source>Resistance R1 should be between 100Ω and 10MΩ. Actually would be %1MΩ!</source>
        <translation>La resistencia R1 debe estar entre 100 Ω y 10 MΩ. ¡Saldría %1 MΩ!</translation>
    </message>
    <message>
        <source>Resistance R2 should be between 100Ω and 10MΩ. Actually would be %1MΩ!</source>
        <translation>La resistencia R2 debe estar entre 100 Ω y 10 MΩ. ¡Saldría %1 MΩ!</translation>
    </message>
    <message>
        <source>Time period T is too long: at most 24 days!</source>
        <translation>El tiempo T es demasiado largo: ¡24 días como máximo!</translation>
    </message>
    <message>
        <source>Mark time Tm is too long: at most 24 days!</source>
        <translation>El tiempo en alto Tm es demasiado largo: ¡24 días como máximo!</translation>
    </message>
    <message>
        <source>Space time Ts is too long: at most 24 days!</source>
        <translation>El tiempo en bajo Ts es demasiado largo: ¡24 días como máximo!</translation>
    </message>
</context>
<context>
    <name>TCalcPanel</name>
    <message>
        <source>%1, in %2</source>
        <comment>a field&apos;s name and its unit</comment>
        <translation>%1, en %2</translation>
    </message>
    <message>
        <source>In %1. %2</source>
        <comment>a field&apos;s unit and its description</comment>
        <translation>En %1. %2</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Error de entrada</translation>
    </message>
    <message>
        <source>Input adaption</source>
        <translation>Entrada ajustada</translation>
    </message>
    <message>
        <source>A unit may be typed after the number, as in %1 or %2.</source>
        <translation>Puede escribir una unidad tras el número, por ejemplo %1 o %2.</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <comment>a field&apos;s name, the number and the unit typed after it</comment>
        <translation>%1: %2 %3</translation>
    </message>
</context>
<context>
    <name>TCircuitForm</name>
    <message>
        <source>Waveforms</source>
        <translation>Formas de onda</translation>
    </message>
    <message>
        <source>What the LEDs show</source>
        <translation>Qué indican los LED</translation>
    </message>
    <message>
        <source>Which output level lights which LED</source>
        <translation>Qué nivel de salida enciende cada LED</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Componentes</translation>
    </message>
    <message>
        <source>Supply voltage and resistor values</source>
        <translation>Tensión de alimentación y valores de las resistencias</translation>
    </message>
    <message>
        <source>Lit while the timer output is low</source>
        <translation>Encendido mientras la salida del temporizador está en bajo</translation>
    </message>
    <message>
        <source>Lit while the timer output is high</source>
        <translation>Encendido mientras la salida del temporizador está en alto</translation>
    </message>
    <message>
        <source>Real time</source>
        <translation>Tiempo real</translation>
    </message>
    <message>
        <source>Slow motion 1/10</source>
        <translation>Cámara lenta 1/10</translation>
    </message>
    <message>
        <source>Slow motion 1/100</source>
        <translation>Cámara lenta 1/100</translation>
    </message>
    <message>
        <source>Slow motion 1/1000</source>
        <translation>Cámara lenta 1/1000</translation>
    </message>
    <message>
        <source>Fast forward 10×</source>
        <translation>Avance rápido 10×</translation>
    </message>
    <message>
        <source>slow motion 1/10</source>
        <translation>cámara lenta 1/10</translation>
    </message>
    <message>
        <source>slow motion 1/100</source>
        <translation>cámara lenta 1/100</translation>
    </message>
    <message>
        <source>slow motion 1/1000</source>
        <translation>cámara lenta 1/1000</translation>
    </message>
    <message>
        <source>fast forward 10×</source>
        <translation>avance rápido 10×</translation>
    </message>
    <message>
        <source>real time</source>
        <translation>tiempo real</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Loudspeaker on the output</source>
        <translation>Altavoz en la salida</translation>
    </message>
    <message>
        <source>Time scale: %1</source>
        <translation>Escala de tiempo: %1</translation>
    </message>
    <message>
        <source>Tolerances of real parts…</source>
        <translation>Tolerancias de componentes reales…</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Error de entrada</translation>
    </message>
    <message>
        <source>Circuit calculation has not yet been done!</source>
        <translation>¡Todavía no se ha calculado el circuito!</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Kelvarin teaches how the 555 timer chip works: its pins, and the bistable,
monostable and astable circuits built around it, calculated and run in real time.

It reads resistors.txt and opens help.html from the working folder, else from
share/kelvarin beside the folder of the program, else from the standard data
folders (~/.local/share/kelvarin, /usr/local/share/kelvarin, /usr/share/kelvarin).</source>
        <translation>Kelvarin enseña cómo funciona el circuito temporizador 555: sus patillas y los
circuitos biestable, monoestable y astable montados con él, calculados y simulados
en tiempo real.

Lee resistors.txt y abre help.html desde la carpeta de trabajo; si no, desde
share/kelvarin junto a la carpeta del programa; si no, desde las carpetas de datos
estándar (~/.local/share/kelvarin, /usr/local/share/kelvarin, /usr/share/kelvarin).</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Finds and reads the data files, runs one calculation, prints what it found and ends: 0 when all is well, 1 if not.</source>
        <translation>Busca y lee los archivos de datos, hace un cálculo, muestra lo que ha encontrado y termina: 0 si todo va bien, 1 si no.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>
Try &quot;%1 --help&quot;.
</source>
        <translation>
Pruebe «%1 --help».
</translation>
    </message>
    <message>
        <source>%1: unexpected argument &quot;%2&quot;</source>
        <translation>%1: argumento inesperado «%2»</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>missing value after &quot;%1&quot;</source>
        <translation>falta un valor después de «%1»</translation>
    </message>
    <message>
        <source>unexpected value after &quot;%1&quot;</source>
        <translation>valor inesperado después de «%1»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>the program&apos;s name, then what is wrong with its command line</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <source>start it in a desktop session, over &quot;ssh -X&quot;, or on a virtual display with &quot;xvfb-run kelvarin&quot;</source>
        <translation>inícielo en una sesión de escritorio, por «ssh -X» o en una pantalla virtual con «xvfb-run kelvarin»</translation>
    </message>
    <message>
        <source>kelvarin: there is no display to show the windows on: %1</source>
        <translation>kelvarin: no hay ninguna pantalla donde mostrar las ventanas: %1</translation>
    </message>
    <message>
        <source>kelvarin: cannot connect to the display &quot;%1&quot;: %2</source>
        <translation>kelvarin: no se puede conectar con la pantalla «%1»: %2</translation>
    </message>
    <message>
        <source>kelvarin: the windowing platform &quot;%1&quot; cannot be started: no platform plug-in is installed (on Debian the package libqt6gui6 has them)</source>
        <translation>kelvarin: no se puede iniciar la plataforma de ventanas «%1»: no hay ningún complemento de plataforma instalado (en Debian los contiene el paquete libqt6gui6)</translation>
    </message>
    <message>
        <source>kelvarin: the windowing platform &quot;%1&quot; cannot be started: its plug-in is missing or does not load; installed are %2</source>
        <translation>kelvarin: no se puede iniciar la plataforma de ventanas «%1»: su complemento falta o no se carga; instalados: %2</translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>Astable circuits</source>
        <translation>Circuitos astables</translation>
    </message>
    <message>
        <source>Bistable circuit</source>
        <translation>Circuito biestable</translation>
    </message>
    <message>
        <source>Monostable circuits</source>
        <translation>Circuitos monoestables</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Kelvarin help</source>
        <translation>Ayuda de Kelvarin</translation>
    </message>
    <message>
        <source>No web browser opened the help page, so Kelvarin shows it here.</source>
        <translation>Ningún navegador web ha abierto la página de ayuda, así que Kelvarin la muestra aquí.</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>No web browser opened the help page, so Kelvarin shows it here. The arrow keys and Page Down read on; Escape closes the window.</source>
        <translation>Ningún navegador web ha abierto la página de ayuda, así que Kelvarin la muestra aquí. Las flechas y Av Pág siguen leyendo; Escape cierra la ventana.</translation>
    </message>
    <message>
        <source>The help page is shown in Kelvarin&apos;s own window: no web browser opened it.</source>
        <translation>La página de ayuda se muestra en la ventana de Kelvarin: ningún navegador web la ha abierto.</translation>
    </message>
    <message>
        <source>&amp;Go to heading:</source>
        <translation>&amp;Ir al encabezado:</translation>
    </message>
    <message>
        <source>Go to heading</source>
        <translation>Ir al encabezado</translation>
    </message>
    <message>
        <source>The page&apos;s headings: the one picked is where reading goes on</source>
        <translation>Los encabezados de la página: la lectura sigue en el elegido</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Enlace: %1</translation>
    </message>
</context>
<context>
    <name>TLed</name>
    <message>
        <source>%1, lit</source>
        <comment>an LED&apos;s name when lit</comment>
        <translation>%1, encendido</translation>
    </message>
    <message>
        <source>%1, dark</source>
        <comment>an LED&apos;s name when dark</comment>
        <translation>%1, apagado</translation>
    </message>
</context>
<context>
    <name>TReadOut</name>
    <message>
        <source>%1 %2 (calculated: none)</source>
        <translation>%1 %2 (cálculo: ninguno)</translation>
    </message>
    <message>
        <source>%1 %2, none calculated</source>
        <translation>%1 %2, sin cálculo</translation>
    </message>
    <message>
        <source>%1 %2 (calculated %3, %4)</source>
        <translation>%1 %2 (cálculo: %3, %4)</translation>
    </message>
    <message>
        <source>%1 %2, as calculated</source>
        <translation>%1 %2, igual que el cálculo</translation>
    </message>
    <message>
        <source>%1 %2, calculated %3, %4 % more</source>
        <translation>%1 %2, cálculo: %3, un %4 % más</translation>
    </message>
    <message>
        <source>%1 %2, calculated %3, %4 % less</source>
        <translation>%1 %2, cálculo: %3, un %4 % menos</translation>
    </message>
    <message>
        <source>No complete time period yet: the read-out measures the last one.</source>
        <translation>Todavía no hay una temporización completa: las medidas se refieren a la última.</translation>
    </message>
    <message>
        <source>Last complete time period:</source>
        <translation>Última temporización completa:</translation>
    </message>
    <message>
        <source>Last complete time period, in circuit time (%1):</source>
        <translation>Última temporización completa, en tiempo del circuito (%1):</translation>
    </message>
    <message>
        <source>Time period</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>in circuit time (%1)</source>
        <translation>en tiempo del circuito (%1)</translation>
    </message>
    <message>
        <source>Pulse width %1: the output is high while Set is held (%2) and for the time period</source>
        <translation>Anchura del impulso %1: la salida está en alto mientras se pulsa Set (%2) y durante la temporización</translation>
    </message>
    <message>
        <source>No complete cycle yet: the read-out measures the complete cycles of this run.</source>
        <translation>Todavía no hay un ciclo completo: las medidas se refieren a los ciclos completos desde la última puesta en marcha.</translation>
    </message>
    <message>
        <source>One complete cycle:</source>
        <translation>Un ciclo completo:</translation>
    </message>
    <message>
        <source>One complete cycle, in circuit time (%1):</source>
        <translation>Un ciclo completo, en tiempo del circuito (%1):</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>one cycle</source>
        <translation>un ciclo</translation>
    </message>
    <message>
        <source>one cycle, in circuit time (%1)</source>
        <translation>un ciclo, en tiempo del circuito (%1)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Frequency: none for a period of 0 ms</source>
        <translation>Frecuencia: ninguna con un periodo de 0 ms</translation>
    </message>
    <message>
        <source>Duty cycle</source>
        <translation>Ciclo de trabajo</translation>
    </message>
    <message>
        <source>The computer noticed a switch up to %1 ms late; the times above include that.</source>
        <translation>El ordenador notó un cambio hasta %1 ms tarde; los tiempos de arriba lo incluyen.</translation>
    </message>
    <message>
        <source>The time period of %1 is too short to show in real time, which runs whole milliseconds; %2 shows it.</source>
        <translation>El tiempo de %1 es demasiado corto para el tiempo real, que cuenta milisegundos enteros; %2 lo muestra.</translation>
    </message>
    <message>
        <source>The time period of %1 is too short to show in %2, which steps 10 ms of the circuit at a time; %3 shows it.</source>
        <translation>El tiempo de %1 es demasiado corto para el %2, que avanza el circuito en pasos de 10 ms; %3 lo muestra.</translation>
    </message>
    <message>
        <source>The mark of %1 is too short to show in real time, which runs whole milliseconds; %2 shows it.</source>
        <translation>La fase alta de %1 es demasiado corta para el tiempo real, que cuenta milisegundos enteros; %2 la muestra.</translation>
    </message>
    <message>
        <source>The mark of %1 is too short to show in %2, which steps 10 ms of the circuit at a time; %3 shows it.</source>
        <translation>La fase alta de %1 es demasiado corta para el %2, que avanza el circuito en pasos de 10 ms; %3 la muestra.</translation>
    </message>
    <message>
        <source>The space of %1 is too short to show in real time, which runs whole milliseconds; %2 shows it.</source>
        <translation>La fase baja de %1 es demasiado corta para el tiempo real, que cuenta milisegundos enteros; %2 la muestra.</translation>
    </message>
    <message>
        <source>The space of %1 is too short to show in %2, which steps 10 ms of the circuit at a time; %3 shows it.</source>
        <translation>La fase baja de %1 es demasiado corta para el %2, que avanza el circuito en pasos de 10 ms; %3 la muestra.</translation>
    </message>
    <message numerus="yes">
        <source>Mean of %n complete cycles:</source>
        <translation>
            <numerusform>Media de %n ciclo completo:</numerusform>
            <numerusform>Media de %n ciclos completos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mean of %n complete cycles, in circuit time (%1):</source>
        <translation>
            <numerusform>Media de %n ciclo completo, en tiempo del circuito (%1):</numerusform>
            <numerusform>Media de %n ciclos completos, en tiempo del circuito (%1):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mean of %n cycles</source>
        <translation>
            <numerusform>media de %n ciclo</numerusform>
            <numerusform>media de %n ciclos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mean of %n cycles, in circuit time (%1)</source>
        <translation>
            <numerusform>media de %n ciclo, en tiempo del circuito (%1)</numerusform>
            <numerusform>media de %n ciclos, en tiempo del circuito (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSelfTest</name>
    <message>
        <source>resistors.txt: %1
help.html: %2
</source>
        <translation>resistors.txt: %1
help.html: %2
</translation>
    </message>
    <message>
        <source>Monostable, C = 10 µF, wanted T = 1 s: R = %1 %2, T = %3 %4
</source>
        <translation>Monoestable, C = 10 µF, T deseado = 1 s: R = %1 %2, T = %3 %4
</translation>
    </message>
    <message>
        <source>kelvarin: %1
</source>
        <translation>kelvarin: %1
</translation>
    </message>
</context>
<context>
    <name>TSpeaker</name>
    <message>
        <source>No sound output is available</source>
        <translation>No hay ninguna salida de sonido disponible</translation>
    </message>
    <message>
        <source>Loudspeaker</source>
        <translation>Altavoz</translation>
    </message>
    <message>
        <source>The sound output was lost</source>
        <translation>Se ha perdido la salida de sonido</translation>
    </message>
    <message>
        <source>%1 is above hearing; %2 makes it %3</source>
        <comment>a frequency, a time scale, the frequency it gives</comment>
        <translation>%1 está por encima de lo audible; en %2 pasa a %3</translation>
    </message>
    <message>
        <source>%1 is above hearing, even in the slowest motion</source>
        <comment>a frequency</comment>
        <translation>%1 está por encima de lo audible, incluso con la cámara lenta máxima</translation>
    </message>
</context>
<context>
    <name>TWavePlot</name>
    <message>
        <source>Waveforms plot</source>
        <translation>Gráfica de las formas de onda</translation>
    </message>
    <message>
        <source>No run yet</source>
        <translation>Todavía no se ha puesto en marcha</translation>
    </message>
    <message>
        <source>Paused; </source>
        <translation>En pausa; </translation>
    </message>
    <message>
        <source>sweep from the rising edge, %1 a division; </source>
        <translation>barrido desde el flanco de subida, %1 por división; </translation>
    </message>
    <message>
        <source>Not running</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>Output %1; capacitor %2 V, %3 towards %4 V</source>
        <translation>Salida %1; condensador %2 V, %3 hacia %4 V</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>subiendo</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>bajando</translation>
    </message>
    <message>
        <source>Output, pin 3 (V)</source>
        <translation>Salida, patilla 3 (V)</translation>
    </message>
    <message>
        <source>Trigger input, pin 2 (V)</source>
        <translation>Entrada de disparo, patilla 2 (V)</translation>
    </message>
    <message>
        <source>Capacitor voltage, pins 6 and 7 (V)</source>
        <translation>Tensión del condensador, patillas 6 y 7 (V)</translation>
    </message>
    <message>
        <source>Capacitor voltage, pins 2 and 6 (V)</source>
        <translation>Tensión del condensador, patillas 2 y 6 (V)</translation>
    </message>
    <message>
        <source>no voltage recorded</source>
        <translation>ninguna tensión registrada</translation>
    </message>
    <message>
        <source>Cursors: click in the picture, or select it and use the arrow keys (Space switches between A and B).</source>
        <translation>Cursores: haga clic en la imagen, o selecciónela y use las flechas (Espacio cambia entre A y B).</translation>
    </message>
    <message>
        <source>Holding a sweep for comparison: %1. </source>
        <translation>Barrido retenido para comparar: %1. </translation>
    </message>
    <message>
        <source>Sweep from the rising edge, %1 a division; </source>
        <translation>Barrido desde el flanco de subida, %1 por división; </translation>
    </message>
    <message>
        <source>Not running; output %1; capacitor %2 V</source>
        <translation>Parado; salida %1; condensador %2 V</translation>
    </message>
    <message>
        <source>held: %1</source>
        <translation>retenido: %1</translation>
    </message>
    <message>
        <source>Time from the trigger (s), %1 s/div</source>
        <translation>Tiempo desde el disparo (s), %1 s/div</translation>
    </message>
    <message>
        <source>Time from the trigger (ms), %1 ms/div</source>
        <translation>Tiempo desde el disparo (ms), %1 ms/div</translation>
    </message>
    <message>
        <source>Time since the start (s), %1 s/div</source>
        <translation>Tiempo desde el inicio (s), %1 s/div</translation>
    </message>
    <message>
        <source>Time since the start (ms), %1 ms/div</source>
        <translation>Tiempo desde el inicio (ms), %1 ms/div</translation>
    </message>
    <message>
        <source>out of view</source>
        <translation>fuera de la imagen</translation>
    </message>
    <message>
        <source>%1 at %2: %3</source>
        <translation>%1 en %2: %3</translation>
    </message>
    <message>
        <source>B − A = %1, 1/(B − A) = %2</source>
        <translation>B − A = %1, 1/(B − A) = %2</translation>
    </message>
    <message>
        <source>B − A = %1</source>
        <translation>B − A = %1</translation>
    </message>
    <message>
        <source>cursor B minus cursor A is %1, 1 over that is %2</source>
        <translation>cursor B menos cursor A es %1, su inverso es %2</translation>
    </message>
    <message>
        <source>cursor B minus cursor A is %1</source>
        <translation>cursor B menos cursor A es %1</translation>
    </message>
    <message>
        <source>Capacitor (V)</source>
        <translation>Condensador (V)</translation>
    </message>
    <message>
        <source>Output (V)</source>
        <translation>Salida (V)</translation>
    </message>
    <message>
        <source>Trigger (V)</source>
        <translation>Disparo (V)</translation>
    </message>
    <message>
        <source>cursor %1 at %2: %3</source>
        <extracomment>what a screen reader says for a cursor: its letter, its time, the voltage there</extracomment>
        <translation>cursor %1 en %2: %3</translation>
    </message>
</context>
<context>
    <name>TfAstable</name>
    <message>
        <source>Astable circuit</source>
        <translation>Circuito astable</translation>
    </message>
    <message>
        <source>Astable circuit, standard</source>
        <translation>Circuito astable, estándar</translation>
    </message>
    <message>
        <source>Astable circuit with diode</source>
        <translation>Circuito astable con diodo</translation>
    </message>
    <message>
        <source>Using IC-555 to implement astable circuits.</source>
        <translation>Circuitos astables con el CI 555.</translation>
    </message>
    <message>
        <source>When the output (pin 3) is high (+Vs), the capacitor C is charged by the current flowing through R₁ and R₂. The threshold and trigger inputs monitor the capacitor voltage and when it reaches ⅔Vs (threshold voltage), the output becomes low and the discharge output (pin 7) is connected to 0V.

The  capacitor now discharges with the current flowing through  R₂ into the discharge pin.  When the voltage falls to ⅓Vs (trigger voltage), the  output becomes high again and the discharge pin is disconnected, allowing the capacitor to start charging again. </source>
        <translation>Cuando la salida (patilla 3) está en alto (+Vs), el condensador C se carga con la corriente que pasa por R₁ y R₂. Las entradas de umbral y de disparo vigilan la tensión del condensador; cuando llega a ⅔Vs (tensión de umbral), la salida pasa a bajo y la salida de descarga (patilla 7) se conecta a 0 V.

Ahora el condensador se descarga con la corriente que pasa por R₂ hacia la patilla de descarga. Cuando la tensión baja a ⅓Vs (tensión de disparo), la salida vuelve a alto y la patilla de descarga se desconecta, de modo que el condensador empieza a cargarse de nuevo.</translation>
    </message>
    <message>
        <source>The supply voltage VS should best be between +4.5V and +15V.
R₁ and R₂ should be between 1kΩ to 1MΩ.</source>
        <translation>Tensión de alimentación VS: preferiblemente entre +4,5 V y +15 V.
R₁ y R₂: preferiblemente entre 1 kΩ y 1 MΩ.</translation>
    </message>
    <message>
        <source>555 timer</source>
        <translation>CI 555</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Discharge</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Supply voltage</source>
        <translation>Tensión de alimentación</translation>
    </message>
    <message>
        <source>Capacitance (C)</source>
        <translation>Capacidad (C)</translation>
    </message>
    <message>
        <source>Mark time (Tm)</source>
        <translation>En alto (Tm)</translation>
    </message>
    <message>
        <source>Space time (Ts)</source>
        <translation>En bajo (Ts)</translation>
    </message>
    <message>
        <source>Time period (T)</source>
        <translation>Periodo (T)</translation>
    </message>
    <message>
        <source>Frequency (f)</source>
        <translation>Frecuencia (f)</translation>
    </message>
    <message>
        <source>Duty cycle</source>
        <translation>Ciclo de trabajo</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>How the oscillator works</source>
        <translation>Cómo funciona el oscilador</translation>
    </message>
    <message>
        <source>How the capacitor charges and discharges</source>
        <translation>Cómo se carga y se descarga el condensador</translation>
    </message>
    <message>
        <source>Capacitance C</source>
        <translation>Capacidad C</translation>
    </message>
    <message>
        <source>The timing capacitor</source>
        <translation>El condensador de temporización</translation>
    </message>
    <message>
        <source>Capacitance unit</source>
        <translation>Unidad de la capacidad</translation>
    </message>
    <message>
        <source>Microfarad or nanofarad</source>
        <translation>Microfaradio o nanofaradio</translation>
    </message>
    <message>
        <source>Resistance R₁</source>
        <translation>Resistencia R₁</translation>
    </message>
    <message>
        <source>A standard value, or computed</source>
        <translation>Un valor normalizado, o calculado</translation>
    </message>
    <message>
        <source>Resistance R₁ unit</source>
        <translation>Unidad de la resistencia R₁</translation>
    </message>
    <message>
        <source>Kilohm or megohm</source>
        <translation>Kiloohmio o megaohmio</translation>
    </message>
    <message>
        <source>Resistance R₂</source>
        <translation>Resistencia R₂</translation>
    </message>
    <message>
        <source>Resistance R₂ unit</source>
        <translation>Unidad de la resistencia R₂</translation>
    </message>
    <message>
        <source>Mark time Tm</source>
        <translation>Tiempo en alto Tm</translation>
    </message>
    <message>
        <source>Time the output stays high: given, or computed</source>
        <translation>Tiempo que la salida permanece en alto: dado o calculado</translation>
    </message>
    <message>
        <source>Mark time unit</source>
        <translation>Unidad del tiempo en alto</translation>
    </message>
    <message>
        <source>Milliseconds, seconds or minutes</source>
        <translation>Milisegundos, segundos o minutos</translation>
    </message>
    <message>
        <source>Space time Ts</source>
        <translation>Tiempo en bajo Ts</translation>
    </message>
    <message>
        <source>Time the output stays low: given, or computed</source>
        <translation>Tiempo que la salida permanece en bajo: dado o calculado</translation>
    </message>
    <message>
        <source>Space time unit</source>
        <translation>Unidad del tiempo en bajo</translation>
    </message>
    <message>
        <source>Time period T</source>
        <translation>Periodo T</translation>
    </message>
    <message>
        <source>Mark time plus space time, computed</source>
        <translation>Tiempo en alto más tiempo en bajo, calculado</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frecuencia f</translation>
    </message>
    <message>
        <source>One over the time period, in hertz, computed</source>
        <translation>Inverso del periodo, en hercios, calculado</translation>
    </message>
    <message>
        <source>Share of the mark time in the period, in percent, computed</source>
        <translation>Parte del tiempo en alto en el periodo, en porcentaje, calculado</translation>
    </message>
    <message>
        <source>Mark time elapsed</source>
        <translation>Tiempo en alto transcurrido</translation>
    </message>
    <message>
        <source>Time since the mark phase began</source>
        <translation>Tiempo desde que empezó el nivel alto</translation>
    </message>
    <message>
        <source>Space time elapsed</source>
        <translation>Tiempo en bajo transcurrido</translation>
    </message>
    <message>
        <source>Time since the space phase began</source>
        <translation>Tiempo desde que empezó el nivel bajo</translation>
    </message>
    <message>
        <source>Computes the missing values from the given ones</source>
        <translation>Calcula los valores que faltan a partir de los dados</translation>
    </message>
    <message>
        <source>Runs the oscillator in real time, or stops it</source>
        <translation>Hace funcionar el oscilador en tiempo real, o lo detiene</translation>
    </message>
    <message>
        <source>Stops the oscillator and hides this window</source>
        <translation>Detiene el oscilador y oculta esta ventana</translation>
    </message>
    <message>
        <source>LED₁ goes on, if the timer output is logic low: LED₁ = on indicates the space time period, LED₁ = out the mark time period.</source>
        <translation>LED₁ se enciende si la salida del temporizador está en nivel lógico bajo: LED₁ encendido indica el tiempo en bajo, LED₁ apagado el tiempo en alto.</translation>
    </message>
    <message>
        <source>LED₂ goes on, if the timer output is logic high: LED₂ = on indicates the mark time period, LED₂ = out the space time period.</source>
        <translation>LED₂ se enciende si la salida del temporizador está en nivel lógico alto: LED₂ encendido indica el tiempo en alto, LED₂ apagado el tiempo en bajo.</translation>
    </message>
    <message>
        <source>The LED goes on, if the timer output is logic low: LED = on indicates the space time period, LED = out the mark time period.</source>
        <translation>El LED se enciende si la salida del temporizador está en nivel lógico bajo: LED encendido indica el tiempo en bajo, LED apagado el tiempo en alto.</translation>
    </message>
    <message>
        <source>The LED goes on, if the timer output is logic high: LED = on indicates the mark time period, LED = out the space time period.</source>
        <translation>El LED se enciende si la salida del temporizador está en nivel lógico alto: LED encendido indica el tiempo en alto, LED apagado el tiempo en bajo.</translation>
    </message>
    <message>
        <source>Time periods have been adapted for standard resistor value.</source>
        <translation>Los tiempos se han ajustado a los valores normalizados de las resistencias.</translation>
    </message>
    <message>
        <source>Oscillator stopped. Start</source>
        <translation>Oscilador detenido. Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Oscillator running. Stop</source>
        <translation>Oscilador en marcha. Detener</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Error de entrada</translation>
    </message>
    <message>
        <source>Circuit calculation has not yet been done!</source>
        <translation>¡Todavía no se ha calculado el circuito!</translation>
    </message>
    <message>
        <source>Enter in a field calculates, and a unit may be typed after the number (10n, 4k7, 1M); F7 shows the Tolerances of real parts; F8 shows the Waveforms; F9 switches the loudspeaker on or off; Ctrl+1 runs the circuit in real time, Ctrl+2 to Ctrl+4 slower, Ctrl+5 faster; Alt+L says the last notice again; Escape closes the window.</source>
        <translation>Intro en un campo calcula, y puede escribir una unidad tras el número (10n, 4k7, 1M); F7 muestra las tolerancias de componentes reales; F8 muestra las formas de onda; F9 enciende o apaga el altavoz; Ctrl+1 hace funcionar el circuito en tiempo real, Ctrl+2 a Ctrl+4 más despacio, Ctrl+5 más deprisa; Alt+L repite el último aviso; Escape cierra la ventana.</translation>
    </message>
    <message>
        <source>Output high</source>
        <translation>Salida en alto</translation>
    </message>
    <message>
        <source>Output low</source>
        <translation>Salida en bajo</translation>
    </message>
    <message>
        <source>Loudspeaker notice</source>
        <translation>Aviso del altavoz</translation>
    </message>
    <message>
        <source>Why the loudspeaker is silent, or that its sound output was lost</source>
        <translation>Por qué el altavoz está en silencio, o que se ha perdido su salida de sonido</translation>
    </message>
</context>
<context>
    <name>TfBistable</name>
    <message>
        <source>SET switch (Alt+S)</source>
        <translation>Pulsador SET (Alt+S)</translation>
    </message>
    <message>
        <source>RESET switch (Alt+R)</source>
        <translation>Pulsador RESET (Alt+R)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Supply voltage</source>
        <translation>Tensión de alimentación</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>555 timer</source>
        <translation>CI 555</translation>
    </message>
    <message>
        <source>Using IC-555 to implement bistable circuits.</source>
        <translation>Circuitos biestables con el CI 555.</translation>
    </message>
    <message>
        <source>The supply voltage VS should best be between +4.5V and +15V.
R₁ = R₂ ≈ 10 kΩ.</source>
        <translation>Tensión de alimentación VS: preferiblemente entre +4,5 V y +15 V.
R₁ = R₂ ≈ 10 kΩ.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>What the switches do</source>
        <translation>Qué hacen los pulsadores</translation>
    </message>
    <message>
        <source>How SET and RESET act on the latch of the 555</source>
        <translation>Cómo actúan SET y RESET sobre el biestable del 555</translation>
    </message>
    <message>
        <source>Hides this window; the flip-flop keeps its state</source>
        <translation>Oculta esta ventana; el biestable conserva su estado</translation>
    </message>
    <message>
        <source>LED₁ goes on, if the timer output is logic low: LED₁ = on indicates that the flip-flop is reset, LED₁ = out that the flip-flop is set.</source>
        <translation>LED₁ se enciende si la salida del temporizador está en nivel lógico bajo: LED₁ encendido indica que el biestable está a cero, LED₁ apagado que está a uno.</translation>
    </message>
    <message>
        <source>LED₂ goes on, if the timer output is logic high: LED₂ = on indicates that the flip-flop is set, LED₂ = out that the flip-flop is reset.</source>
        <translation>LED₂ se enciende si la salida del temporizador está en nivel lógico alto: LED₂ encendido indica que el biestable está a uno, LED₂ apagado que está a cero.</translation>
    </message>
    <message>
        <source>The LED goes on, if the timer output is logic low: LED = on indicates that the flip-flop is reset, LED = out that the flip-flop is set.</source>
        <translation>El LED se enciende si la salida del temporizador está en nivel lógico bajo: LED encendido indica que el biestable está a cero, LED apagado que está a uno.</translation>
    </message>
    <message>
        <source>The LED goes on, if the timer output is logic high: LED = on indicates that the flip-flop is set, LED = out that the flip-flop is reset.</source>
        <translation>El LED se enciende si la salida del temporizador está en nivel lógico alto: LED encendido indica que el biestable está a uno, LED apagado que está a cero.</translation>
    </message>
    <message>
        <source>When the SET switch is pushed, the active low Trigger input (pin 2) sets the 555 internal RS latch. The logic low at the latch output is inverted and the timer&apos;s  output (pin 3) becomes  logic high. It will stay  high, when the  switch is released (the RS latch memorizes the logic high state).</source>
        <translation>Al pulsar SET, la entrada de disparo (patilla 2), activa en bajo, pone a uno el biestable RS interno del 555. El nivel bajo en la salida del biestable se invierte y la salida del temporizador (patilla 3) pasa a nivel lógico alto. Se mantiene en alto al soltar el pulsador (el biestable RS memoriza el estado alto).</translation>
    </message>
    <message>
        <source>When the  RESET switch is pushed, the active low  Reset input (pin 4) resets the 555 internal RS latch. The logic high at the latch  output is inverted and the  timer&apos;s output (pin 3) becomes logic  low. It will stay  low, when the switch is released (the RS latch memorizes the logic low state).</source>
        <translation>Al pulsar RESET, la entrada de puesta a cero (patilla 4), activa en bajo, pone a cero el biestable RS interno del 555. El nivel alto en la salida del biestable se invierte y la salida del temporizador (patilla 3) pasa a nivel lógico bajo. Se mantiene en bajo al soltar el pulsador (el biestable RS memoriza el estado bajo).</translation>
    </message>
    <message>
        <source>When the  RESET switch is pushed, the  active high  Threshold input (pin 6) resets the 555 internal RS latch. The logic high at the  latch output is  inverted and the timer&apos;s output (pin 3) becomes logic  low. It will stay low, when the switch is released (the RS latch memorizes the logic low state).</source>
        <translation>Al pulsar RESET, la entrada de umbral (patilla 6), activa en alto, pone a cero el biestable RS interno del 555. El nivel alto en la salida del biestable se invierte y la salida del temporizador (patilla 3) pasa a nivel lógico bajo. Se mantiene en bajo al soltar el pulsador (el biestable RS memoriza el estado bajo).</translation>
    </message>
    <message>
        <source>Push button to 0 V on the Trigger input; sets the flip-flop</source>
        <translation>Pulsador a 0 V en la entrada de disparo; pone a uno el biestable</translation>
    </message>
    <message>
        <source>Push button that resets the flip-flop</source>
        <translation>Pulsador que pone a cero el biestable</translation>
    </message>
    <message>
        <source>Alt+S pushes the SET switch, Alt+R the RESET switch; Alt+L says the last notice again; Escape closes the window.</source>
        <translation>Alt+S pulsa SET, Alt+R pulsa RESET; Alt+L repite el último aviso; Escape cierra la ventana.</translation>
    </message>
    <message>
        <source>SET pushed: output high</source>
        <translation>SET pulsado: salida en alto</translation>
    </message>
    <message>
        <source>SET pushed: output low</source>
        <translation>SET pulsado: salida en bajo</translation>
    </message>
    <message>
        <source>RESET pushed: output high</source>
        <translation>RESET pulsado: salida en alto</translation>
    </message>
    <message>
        <source>RESET pushed: output low</source>
        <translation>RESET pulsado: salida en bajo</translation>
    </message>
</context>
<context>
    <name>TfMonoStable</name>
    <message>
        <source>Set switch (Alt+S)</source>
        <translation>Pulsador Set (Alt+S)</translation>
    </message>
    <message>
        <source>Reset switch (Alt+R)</source>
        <translation>Pulsador Reset (Alt+R)</translation>
    </message>
    <message>
        <source>Monostable circuit</source>
        <translation>Circuito monoestable</translation>
    </message>
    <message>
        <source>Using IC-555 to implement monostable circuits.</source>
        <translation>Circuitos monoestables con el CI 555.</translation>
    </message>
    <message>
        <source>The supply voltage VS should best be between +4.5V and +15V.
R should be between 1kΩ to 1MΩ.</source>
        <translation>Tensión de alimentación VS: preferiblemente entre +4,5 V y +15 V.
R: preferiblemente entre 1 kΩ y 1 MΩ.</translation>
    </message>
    <message>
        <source>Capacitance (C)</source>
        <translation>Capacidad (C)</translation>
    </message>
    <message>
        <source>Resistance (R)</source>
        <translation>Resistencia (R)</translation>
    </message>
    <message>
        <source>Time period (T)</source>
        <translation>Duración (T)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>555 timer</source>
        <translation>CI 555</translation>
    </message>
    <message>
        <source>Discharge</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Supply voltage</source>
        <translation>Tensión de alimentación</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>How the one-shot works</source>
        <translation>Cómo funciona el monoestable</translation>
    </message>
    <message>
        <source>What happens when the Set switch is pushed</source>
        <translation>Qué ocurre al pulsar Set</translation>
    </message>
    <message>
        <source>Capacitance C</source>
        <translation>Capacidad C</translation>
    </message>
    <message>
        <source>The timing capacitor</source>
        <translation>El condensador de temporización</translation>
    </message>
    <message>
        <source>Capacitance unit</source>
        <translation>Unidad de la capacidad</translation>
    </message>
    <message>
        <source>Microfarad or nanofarad</source>
        <translation>Microfaradio o nanofaradio</translation>
    </message>
    <message>
        <source>Resistance R</source>
        <translation>Resistencia R</translation>
    </message>
    <message>
        <source>The timing resistor: a standard value, or computed</source>
        <translation>La resistencia de temporización: un valor normalizado, o calculado</translation>
    </message>
    <message>
        <source>Resistance unit</source>
        <translation>Unidad de la resistencia</translation>
    </message>
    <message>
        <source>Kilohm or megohm</source>
        <translation>Kiloohmio o megaohmio</translation>
    </message>
    <message>
        <source>Time period T</source>
        <translation>Duración T</translation>
    </message>
    <message>
        <source>T = 1.1 x R x C: given, or computed</source>
        <translation>T = 1,1 · R · C: dado o calculado</translation>
    </message>
    <message>
        <source>Time period unit</source>
        <translation>Unidad del tiempo</translation>
    </message>
    <message>
        <source>Milliseconds, seconds or minutes</source>
        <translation>Milisegundos, segundos o minutos</translation>
    </message>
    <message>
        <source>Computes the time period, or the resistance, from the other values</source>
        <translation>Calcula el tiempo, o la resistencia, a partir de los demás valores</translation>
    </message>
    <message>
        <source>Stops the circuit and hides this window</source>
        <translation>Detiene el circuito y oculta esta ventana</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Tiempo transcurrido</translation>
    </message>
    <message>
        <source>Time since the period began, in minutes, seconds and hundredths</source>
        <translation>Tiempo desde que empezó la temporización, en minutos, segundos y centésimas</translation>
    </message>
    <message>
        <source>LED₁ goes on, if the timer output is logic low: LED₁ = on indicates the stable (default) state, LED₁ = out indicates the unstable state (triggered time period).</source>
        <translation>LED₁ se enciende si la salida del temporizador está en nivel lógico bajo: LED₁ encendido indica el estado estable (reposo), LED₁ apagado el estado inestable (temporización disparada).</translation>
    </message>
    <message>
        <source>LED₂ goes on, if the timer output is logic high: LED₂ = on indicates the unstable state (triggered time period), LED₂ = out indicates the stable (default) state.</source>
        <translation>LED₂ se enciende si la salida del temporizador está en nivel lógico alto: LED₂ encendido indica el estado inestable (temporización disparada), LED₂ apagado el estado estable (reposo).</translation>
    </message>
    <message>
        <source>The LED goes on, if the timer output is logic low: LED = on indicates the stable (default) state, LED = out indicates the unstable state (triggered time period).</source>
        <translation>El LED se enciende si la salida del temporizador está en nivel lógico bajo: LED encendido indica el estado estable (reposo), LED apagado el estado inestable (temporización disparada).</translation>
    </message>
    <message>
        <source>The LED goes on, if the timer output is logic high: LED = on indicates the unstable state (triggered time period), LED = out indicates the stable (default) state.</source>
        <translation>El LED se enciende si la salida del temporizador está en nivel lógico alto: LED encendido indica el estado inestable (temporización disparada), LED apagado el estado estable (reposo).</translation>
    </message>
    <message>
        <source>Time period has been adapted for standard resistor value.</source>
        <translation>El tiempo se ha ajustado al valor normalizado de la resistencia.</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Error de entrada</translation>
    </message>
    <message>
        <source>Circuit calculation has not yet been done!</source>
        <translation>¡Todavía no se ha calculado el circuito!</translation>
    </message>
    <message>
        <source>Reset pushed: output low</source>
        <translation>Reset pulsado: salida en bajo</translation>
    </message>
    <message>
        <source>Time period started: output high</source>
        <translation>Temporización iniciada: salida en alto</translation>
    </message>
    <message>
        <source>Time period over: output low</source>
        <translation>Temporización terminada: salida en bajo</translation>
    </message>
    <message>
        <source>When the SET switch is pushed, the active low Trigger input (pin 2) sets the 555 internal RS latch, the logic low at the  latch output is  inverted and the timer&apos;s  output (pin 3) becomes  logic high. The  capacitor C starts to charge through resistor R. Once the time period has started further trigger pulses are ignored.
The active high Threshold input (pin 6) monitors the  voltage across C and when this reaches ⅔Vs, the time period is over and the output becomes low. At the same time the Discharge output (pin 7) is connected to 0V, discharging the capacitor ready for the next trigger.</source>
        <translation>Al pulsar SET, la entrada de disparo (patilla 2), activa en bajo, pone a uno el biestable RS interno del 555; el nivel bajo en la salida del biestable se invierte y la salida del temporizador (patilla 3) pasa a nivel lógico alto. El condensador C empieza a cargarse a través de la resistencia R. Una vez iniciada la temporización, los siguientes impulsos de disparo se ignoran.
La entrada de umbral (patilla 6), activa en alto, vigila la tensión en C; cuando llega a ⅔Vs, la temporización termina y la salida pasa a bajo. Al mismo tiempo, la salida de descarga (patilla 7) se conecta a 0 V y descarga el condensador para el siguiente disparo.</translation>
    </message>
    <message>
        <source>Push button that triggers a time period</source>
        <translation>Pulsador que dispara una temporización</translation>
    </message>
    <message>
        <source>Push button that ends a time period at once</source>
        <translation>Pulsador que termina al instante una temporización</translation>
    </message>
    <message>
        <source>This circuit has no Reset switch. Settings, Monostable circuits, Trigger and Reset switches gives it one.</source>
        <translation>Este circuito no tiene pulsador Reset. Ajustes, Circuitos monoestables, Pulsadores de disparo y de Reset le añade uno.</translation>
    </message>
    <message>
        <source>Alt+S pushes the Set switch; Alt+R the Reset switch, where the circuit has one (Settings, Monostable circuits); Enter in a field calculates, and a unit may be typed after the number (10n, 4k7, 1M); F7 shows the Tolerances of real parts; F8 shows the Waveforms; F9 switches the loudspeaker on or off; Ctrl+1 runs the circuit in real time, Ctrl+2 to Ctrl+4 slower, Ctrl+5 faster; Alt+L says the last notice again; Escape closes the window.</source>
        <translation>Alt+S pulsa Set; Alt+R pulsa Reset, si el circuito lo tiene (Ajustes, Circuitos monoestables); Intro en un campo calcula, y puede escribir una unidad tras el número (10n, 4k7, 1M); F7 muestra las tolerancias de componentes reales; F8 muestra las formas de onda; F9 enciende o apaga el altavoz; Ctrl+1 hace funcionar el circuito en tiempo real, Ctrl+2 a Ctrl+4 más despacio, Ctrl+5 más deprisa; Alt+L repite el último aviso; Escape cierra la ventana.</translation>
    </message>
    <message>
        <source>Set pushed during the time period: nothing changes</source>
        <translation>Set pulsado durante la temporización: nada cambia</translation>
    </message>
</context>
<context>
    <name>TfOrvex</name>
    <message>
        <source>IC-55 pins:
===========
Pin 1 - Ground
Pin 2 - Trigger:  when &lt; ⅓Vs (active low), the output becomes high (+Vs)
Pin 3 - Output
Pin 4 - Reset: when less than about 0.7V (active low), the output becomes low (0V); other inputs are overwritten
Pin 5 - Control
Pin 6 - Threshold: when &gt; ⅔Vs (active high), the output becomes low (0V); overwritten by Trigger input
Pin 7 - Discharge: it is connected to 0V when the timer output is low and is used to discharge the timing capacitor in astable and monostable circuits
Pin 8 - Supply voltage Vs</source>
        <translation>Patillas del CI 555:
====================
Patilla 1 – Masa
Patilla 2 – Disparo (Trigger): si &lt; ⅓Vs (activa en bajo), la salida pasa a alto (+Vs)
Patilla 3 – Salida
Patilla 4 – Puesta a cero (Reset): por debajo de unos 0,7 V (activa en bajo), la salida pasa a bajo (0 V); las demás entradas quedan anuladas
Patilla 5 – Control
Patilla 6 – Umbral (Threshold): si &gt; ⅔Vs (activa en alto), la salida pasa a bajo (0 V); la entrada de disparo tiene prioridad
Patilla 7 – Descarga: se conecta a 0 V con la salida en bajo y descarga el condensador en los circuitos astables y monoestables
Patilla 8 – Tensión de alimentación Vs</translation>
    </message>
    <message>
        <source>Using IC-555 to implement timer circuits.</source>
        <translation>Circuitos temporizadores con el CI 555.</translation>
    </message>
    <message>
        <source>Bistable circuit.</source>
        <translation>Circuito biestable.</translation>
    </message>
    <message>
        <source>A bistable circuit, or flip-flop, is a circuit that is stable in two states: output high and output low. Setting or resetting the flip-flop results in the corresponding output state: flip-flops are memory circuits.</source>
        <translation>Un circuito biestable, o flip-flop, es estable en dos estados: salida en alto y salida en bajo. Poner a uno o a cero el biestable da el estado de salida correspondiente: los biestables son circuitos de memoria.</translation>
    </message>
    <message>
        <source>Bistable</source>
        <translation>Biestable</translation>
    </message>
    <message>
        <source>Monostable circuit.</source>
        <translation>Circuito monoestable.</translation>
    </message>
    <message>
        <source>A monostable circuit produces a single output pulse when triggered. It is called monostable because it is stable in just one state: output low. The output high state is temporary.</source>
        <translation>Un circuito monoestable produce un único impulso de salida al dispararse. Se llama monoestable porque solo es estable en un estado: salida en bajo. El estado de salida en alto es temporal.</translation>
    </message>
    <message>
        <source>Monostable</source>
        <translation>Monoestable</translation>
    </message>
    <message>
        <source>Astable circuit.</source>
        <translation>Circuito astable.</translation>
    </message>
    <message>
        <source>An astable circuit produces a square wave, this is a digital waveform with sharp transitions between low (0V) and high (+Vs). It is called astable because it is not stable in any state: the output is continually changing between low and high.</source>
        <translation>Un circuito astable produce una onda cuadrada, es decir, una señal digital con flancos bruscos entre bajo (0 V) y alto (+Vs). Se llama astable porque no es estable en ningún estado: la salida cambia continuamente entre bajo y alto.</translation>
    </message>
    <message>
        <source>Astable</source>
        <translation>Astable</translation>
    </message>
    <message>
        <source>IC-555 pins</source>
        <translation>Patillas del CI 555</translation>
    </message>
    <message>
        <source>What each of the eight pins of the 555 does</source>
        <translation>Qué hace cada una de las ocho patillas del 555</translation>
    </message>
    <message>
        <source>Bistable circuit</source>
        <translation>Circuito biestable</translation>
    </message>
    <message>
        <source>What a flip-flop is</source>
        <translation>Qué es un biestable</translation>
    </message>
    <message>
        <source>Monostable circuit</source>
        <translation>Circuito monoestable</translation>
    </message>
    <message>
        <source>What a one-shot is</source>
        <translation>Qué es un monoestable</translation>
    </message>
    <message>
        <source>Astable circuit</source>
        <translation>Circuito astable</translation>
    </message>
    <message>
        <source>What an oscillator is</source>
        <translation>Qué es un oscilador</translation>
    </message>
    <message>
        <source>Opens the window of the bistable circuit, a flip-flop</source>
        <translation>Abre la ventana del circuito biestable, un flip-flop</translation>
    </message>
    <message>
        <source>Opens the window of the monostable circuit, a one-shot</source>
        <translation>Abre la ventana del circuito monoestable</translation>
    </message>
    <message>
        <source>Opens the window of the astable circuit, an oscillator</source>
        <translation>Abre la ventana del circuito astable, un oscilador</translation>
    </message>
    <message>
        <source>Timer circuits</source>
        <translation>Circuitos temporizadores</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>&amp;Circuit</source>
        <translation>&amp;Circuito</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ajustes</translation>
    </message>
    <message>
        <source>&amp;Bistable circuits</source>
        <translation>Circuitos &amp;biestables</translation>
    </message>
    <message>
        <source>Use &amp;Reset pin to reset flip-flop</source>
        <translation>Poner a cero el biestable con la patilla &amp;Reset</translation>
    </message>
    <message>
        <source>Use &amp;Threshold pin to reset flip-flop</source>
        <translation>Poner a cero el biestable con la patilla de &amp;umbral</translation>
    </message>
    <message>
        <source>&amp;Monostable circuits</source>
        <translation>Circuitos &amp;monoestables</translation>
    </message>
    <message>
        <source>&amp;Trigger switch only</source>
        <translation>Solo el pulsador de &amp;disparo</translation>
    </message>
    <message>
        <source>Trigger and Reset &amp;switches</source>
        <translation>&amp;Pulsadores de disparo y de Reset</translation>
    </message>
    <message>
        <source>Calculate time &amp;period</source>
        <translation>&amp;Calcular la duración</translation>
    </message>
    <message>
        <source>Calculate &amp;resistance</source>
        <translation>Calcular la &amp;resistencia</translation>
    </message>
    <message>
        <source>&amp;Astable circuits</source>
        <translation>Circuitos &amp;astables</translation>
    </message>
    <message>
        <source>&amp;Standard circuit</source>
        <translation>Circuito &amp;estándar</translation>
    </message>
    <message>
        <source>Circuit with &amp;diode</source>
        <translation>Circuito con &amp;diodo</translation>
    </message>
    <message>
        <source>Calculate &amp;mark and space time</source>
        <translation>Calcular los tiempos en &amp;alto y en bajo</translation>
    </message>
    <message>
        <source>Calculate &amp;resistances</source>
        <translation>Calcular las &amp;resistencias</translation>
    </message>
    <message>
        <source>&amp;Output LEDs</source>
        <translation>&amp;LED de salida</translation>
    </message>
    <message>
        <source>LED on when output &amp;high</source>
        <translation>LED encendido con la salida en &amp;alto</translation>
    </message>
    <message>
        <source>LED on when output &amp;low</source>
        <translation>LED encendido con la salida en &amp;bajo</translation>
    </message>
    <message>
        <source>&amp;Two LEDs output</source>
        <translation>&amp;Dos LED en la salida</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t display warnings</source>
        <translation>&amp;No mostrar avisos</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Waveforms</source>
        <translation>&amp;Formas de onda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Electronics - 555 timer IC:<byte value="xd"/>
Bistable, monostable and astable circuits.</source>
        <translation>Electrónica – CI temporizador 555:<byte value="xd"/>
circuitos biestables, monoestables y astables.</translation>
    </message>
    <message>
        <source>Version %1, %2 %3</source>
        <comment>version number, release month and year</comment>
        <translation>Versión %1, %2 de %3</translation>
    </message>
    <message>
        <source>About &quot;Kelvarin&quot;</source>
        <translation>Acerca de «Kelvarin»</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: it is not there. Install Kelvarin again, then choose Help again.</source>
        <translation>No se ha podido abrir la página de ayuda %1: no está. Vuelva a instalar Kelvarin y elija de nuevo Ayuda.</translation>
    </message>
</context>
<context>
    <name>TfTolerance</name>
    <message>
        <source>%1 %2</source>
        <comment>a number and its unit</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a percentage</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Mark time Tm</source>
        <translation>Tiempo en alto Tm</translation>
    </message>
    <message>
        <source>Space time Ts</source>
        <translation>Tiempo en bajo Ts</translation>
    </message>
    <message>
        <source>Time period T</source>
        <translation>Duración T</translation>
    </message>
    <message>
        <source>Period T</source>
        <translation>Periodo T</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frecuencia f</translation>
    </message>
    <message>
        <source>Duty cycle</source>
        <translation>Ciclo de trabajo</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>Tolerances of real parts</source>
        <translation>Tolerancias de componentes reales</translation>
    </message>
    <message>
        <source>%1 (E24 series)</source>
        <translation>%1 (serie E24)</translation>
    </message>
    <message>
        <source>Tolerance of the resistors</source>
        <translation>Tolerancia de las resistencias</translation>
    </message>
    <message>
        <source>%1 (electrolytic)</source>
        <translation>%1 (electrolítico)</translation>
    </message>
    <message>
        <source>Tolerance of the capacitor</source>
        <translation>Tolerancia del condensador</translation>
    </message>
    <message>
        <source>A real chip times within about 1 % of ideal in the monostable circuit and 2.25 % in the astable</source>
        <translation>Un chip real se aparta de lo ideal alrededor de un 1 % en el monoestable y un 2,25 % en el astable</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Ideal chip</source>
        <translation>Chip ideal</translation>
    </message>
    <message>
        <source>Worst case</source>
        <translation>Peor caso</translation>
    </message>
    <message>
        <source>Central 95 %</source>
        <translation>95 % central</translation>
    </message>
    <message>
        <source>Mean, deviation</source>
        <translation>Media, desviación</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Each quantity as the calculator gives it and as real parts give it, with the difference from the calculator&apos;s value</source>
        <translation>Cada magnitud tal como la da el cálculo y tal como la dan los componentes reales, con la diferencia respecto al valor calculado</translation>
    </message>
    <message>
        <source>Unit of the measurement</source>
        <translation>Unidad de la medida</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <source>Puts the histogram with the figures and the choices on the clipboard</source>
        <translation>Pone el histograma con los valores y las opciones en el portapapeles</translation>
    </message>
    <message>
        <source>Save p&amp;icture…</source>
        <translation>Guardar &amp;imagen…</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Saves the histogram with the figures and the choices as PNG or SVG</source>
        <translation>Guarda el histograma con los valores y las opciones como PNG o SVG</translation>
    </message>
    <message>
        <source>&amp;Resistors:</source>
        <translation>&amp;Resistencias:</translation>
    </message>
    <message>
        <source>C&amp;apacitor:</source>
        <translation>Con&amp;densador:</translation>
    </message>
    <message>
        <source>Your &amp;measurement:</source>
        <translation>Su &amp;medida:</translation>
    </message>
    <message>
        <source>Tolerances of real parts – monostable circuit</source>
        <translation>Tolerancias de componentes reales – circuito monoestable</translation>
    </message>
    <message>
        <source>Tolerances of real parts – astable circuit</source>
        <translation>Tolerancias de componentes reales – circuito astable</translation>
    </message>
    <message>
        <source>Include the c&amp;hip&apos;s own timing error (±1 %)</source>
        <translation>Incluir el &amp;error de temporización propio del chip (±1 %)</translation>
    </message>
    <message>
        <source>Include the c&amp;hip&apos;s own timing error (±2.25 %)</source>
        <translation>Incluir el &amp;error de temporización propio del chip (±2,25 %)</translation>
    </message>
    <message>
        <source>Include the chip&apos;s own timing error, 1 %</source>
        <translation>Incluir el error de temporización propio del chip, 1 %</translation>
    </message>
    <message>
        <source>Include the chip&apos;s own timing error, 2.25 %</source>
        <translation>Incluir el error de temporización propio del chip, 2,25 %</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Calculate in the monostable or astable window, then open this window there with F7 or the context menu.</source>
        <translation>Calcule en la ventana del monoestable o del astable y abra allí esta ventana con F7 o el menú contextual.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>σ %1 (%2)</source>
        <translation>σ %1 (%2)</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>central 95 %</source>
        <translation>95 % central</translation>
    </message>
    <message>
        <source>worst case</source>
        <translation>peor caso</translation>
    </message>
    <message>
        <source>ideal chip</source>
        <translation>chip ideal</translation>
    </message>
    <message>
        <source>calculator</source>
        <translation>cálculo</translation>
    </message>
    <message>
        <source>your measurement</source>
        <translation>su medida</translation>
    </message>
    <message numerus="yes">
        <source>Histogram of T of %n circuits</source>
        <translation>
            <numerusform>Histograma de T de %n circuito</numerusform>
            <numerusform>Histograma de T de %n circuitos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Histogram of f of %n circuits</source>
        <translation>
            <numerusform>Histograma de f de %n circuito</numerusform>
            <numerusform>Histograma de f de %n circuitos</numerusform>
        </translation>
    </message>
    <message>
        <source>Read-out</source>
        <translation>Resultado en palabras</translation>
    </message>
    <message>
        <source>95 % of such circuits give %1 between %2 and %3; every one between %4 and %5.</source>
        <translation>El 95 % de estos circuitos da %1 entre %2 y %3; todos ellos entre %4 y %5.</translation>
    </message>
    <message>
        <source>The calculator gives %1 = %2; an ideal chip gives %3 (%4).</source>
        <translation>El cálculo da %1 = %2; un chip ideal da %3 (%4).</translation>
    </message>
    <message>
        <source>Your measurement %1 = %2 lies within the central 95 % of such circuits; %3 of them give less.</source>
        <translation>Su medida %1 = %2 está dentro del 95 % central de estos circuitos; el %3 de ellos da menos.</translation>
    </message>
    <message>
        <source>Your measurement %1 = %2 lies in the outer 5 %, but within what these parts can give; %3 of such circuits give less.</source>
        <translation>Su medida %1 = %2 está en el 5 % exterior, pero dentro de lo que estos componentes pueden dar; el %3 de estos circuitos da menos.</translation>
    </message>
    <message>
        <source>Your measurement %1 = %2 is outside what these parts can give (%3 of such circuits give less): check the values, the wiring or the supply.</source>
        <translation>Su medida %1 = %2 está fuera de lo que estos componentes pueden dar (el %3 de estos circuitos da menos): compruebe los valores, el cableado o la alimentación.</translation>
    </message>
    <message>
        <source>Type the measured value as a number, its unit after it or in the box beside.</source>
        <translation>Escriba el valor medido como un número, con su unidad detrás o en la lista de al lado.</translation>
    </message>
    <message>
        <source>Where your measurement lies</source>
        <translation>Dónde está su medida</translation>
    </message>
    <message>
        <source>not included</source>
        <translation>no incluido</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Imagen copiada</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Imagen guardada como %1</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2.</source>
        <translation>No se ha podido guardar la imagen como «%1»: %2.</translation>
    </message>
    <message>
        <source>Resistors %1, capacitor %2, the chip&apos;s own timing error %3.</source>
        <translation>Resistencias %1, condensador %2, error de temporización propio del chip %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n circuits drawn.</source>
        <translation>
            <numerusform>%n circuito sorteado.</numerusform>
            <numerusform>%n circuitos sorteados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Up and down</source>
        <translation>Arriba y abajo</translation>
    </message>
    <message>
        <source>Sideways</source>
        <translation>Lateralmente</translation>
    </message>
    <message>
        <source>Resistors %1.</source>
        <translation>Resistencias %1.</translation>
    </message>
    <message>
        <source>Capacitor %1.</source>
        <translation>Condensador %1.</translation>
    </message>
</context>
<context>
    <name>TfWaveforms</name>
    <message>
        <source>Trigger on the rising edge</source>
        <translation>Disparo en el flanco de subida</translation>
    </message>
    <message>
        <source>Each sweep starts at a rising edge of the output, so a steady picture stands still</source>
        <translation>Cada barrido empieza en un flanco de subida de la salida, así una imagen estable queda quieta</translation>
    </message>
    <message>
        <source>Click or drag in the picture to place the cursors; with the picture selected the arrow keys move them, Space switches between A and B.</source>
        <translation>Haga clic o arrastre en la imagen para colocar los cursores; con la imagen seleccionada, las flechas los mueven y Espacio cambia entre A y B.</translation>
    </message>
    <message>
        <source>Calculate, then push the Set switch in the monostable window: the traces show the time period.</source>
        <translation>Calcule y luego pulse Set en la ventana del monoestable: las trazas muestran la temporización.</translation>
    </message>
    <message>
        <source>Calculate, then press Start in the astable window: the traces follow the oscillator.</source>
        <translation>Calcule y luego pulse Iniciar en la ventana del astable: las trazas siguen al oscilador.</translation>
    </message>
    <message>
        <source>Open the monostable or astable window and run the circuit: this window follows the one used last (F8 there opens it beside the circuit).</source>
        <translation>Abra la ventana del monoestable o del astable y haga funcionar el circuito: esta ventana sigue al último usado (F8 allí la abre junto al circuito).</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Guardar datos</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2.</source>
        <translation>No se ha podido guardar la imagen como «%1»: %2.</translation>
    </message>
    <message>
        <source>The data could not be saved as &quot;%1&quot;: %2.</source>
        <translation>No se han podido guardar los datos como «%1»: %2.</translation>
    </message>
    <message>
        <source>&amp;Trigger on the rising edge</source>
        <translation>Disparo en el &amp;flanco de subida</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>Escala de tiempo</translation>
    </message>
    <message>
        <source>How fast the circuit runs: real time, slow motion or fast forward; the circuit&apos;s context menu chooses it too</source>
        <translation>A qué velocidad funciona el circuito: tiempo real, cámara lenta o avance rápido; el menú contextual del circuito también lo elige</translation>
    </message>
    <message>
        <source>Waveforms</source>
        <translation>Formas de onda</translation>
    </message>
    <message>
        <source>Waveforms – monostable circuit</source>
        <translation>Formas de onda – circuito monoestable</translation>
    </message>
    <message>
        <source>Waveforms – astable circuit</source>
        <translation>Formas de onda – circuito astable</translation>
    </message>
    <message>
        <source>Waveforms – monostable circuit – %1</source>
        <translation>Formas de onda – circuito monoestable – %1</translation>
    </message>
    <message>
        <source>Waveforms – astable circuit – %1</source>
        <translation>Formas de onda – circuito astable – %1</translation>
    </message>
    <message>
        <source>The read-out measures the complete cycles of the circuit followed.</source>
        <translation>Las medidas se refieren a los ciclos completos del circuito seguido.</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Paused: the picture stands while the circuit runs on</source>
        <translation>En pausa: la imagen se detiene mientras el circuito sigue funcionando</translation>
    </message>
    <message>
        <source>Running: the picture follows the circuit again</source>
        <translation>En marcha: la imagen vuelve a seguir al circuito</translation>
    </message>
    <message>
        <source>no calculation</source>
        <translation>sin calcular</translation>
    </message>
    <message>
        <source>Sweep held for comparison</source>
        <translation>Barrido retenido para comparar</translation>
    </message>
    <message>
        <source>Held sweep let go</source>
        <translation>Barrido retenido liberado</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: no calculation yet</source>
        <translation>%1: todavía sin calcular</translation>
    </message>
    <message>
        <source>Run in %1; all times are the circuit&apos;s.</source>
        <translation>Funcionamiento en %1; todos los tiempos son los del circuito.</translation>
    </message>
    <message>
        <source>Orange, wide: the sweep held for comparison (%1).</source>
        <translation>En naranja, trazo grueso: el barrido retenido para comparar (%1).</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Imagen copiada</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Imagen guardada como %1</translation>
    </message>
    <message>
        <source>Kelvarin waveforms</source>
        <translation>Formas de onda de Kelvarin</translation>
    </message>
    <message>
        <source>Times from the rising edge the sweep is triggered on, in ms</source>
        <translation>Tiempos desde el flanco de subida que dispara el barrido, en ms</translation>
    </message>
    <message>
        <source>Times since the start of the run, in ms</source>
        <translation>Tiempos desde la última puesta en marcha, en ms</translation>
    </message>
    <message>
        <source>Data saved as %1</source>
        <translation>Datos guardados como %1</translation>
    </message>
    <message>
        <source>&amp;Hold</source>
        <translation>Re&amp;tener</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <source>Save p&amp;icture…</source>
        <translation>Guardar &amp;imagen…</translation>
    </message>
    <message>
        <source>Save &amp;data…</source>
        <translation>Guardar &amp;datos…</translation>
    </message>
    <message>
        <source>How to run the circuit and read the picture</source>
        <translation>Cómo hacer funcionar el circuito y leer la imagen</translation>
    </message>
    <message>
        <source>The complete cycles measured, beside the calculated values; Up and Down read one quantity at a time</source>
        <translation>Los ciclos completos medidos, junto a los valores calculados; Flecha arriba y Flecha abajo leen una magnitud cada vez</translation>
    </message>
    <message>
        <source>The times and capacitor voltages at cursors A and B, and the time between them</source>
        <translation>Los tiempos y tensiones del condensador en los cursores A y B, y el tiempo entre ellos</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Retener</translation>
    </message>
    <message>
        <source>Keeps the sweep in view as a pale trace under the live one, to compare after a change; pressed again, lets it go</source>
        <translation>Mantiene el barrido como traza clara bajo la actual, para comparar tras un cambio; pulsado de nuevo, lo libera</translation>
    </message>
    <message>
        <source>Freezes the picture; the circuit goes on running</source>
        <translation>Congela la imagen; el circuito sigue funcionando</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Puts the picture with its caption on the clipboard as an image</source>
        <translation>Copia la imagen con su leyenda al portapapeles</translation>
    </message>
    <message>
        <source>Saves the picture with its caption as PNG or SVG</source>
        <translation>Guarda la imagen con su leyenda como PNG o SVG</translation>
    </message>
    <message>
        <source>Saves the times and voltages in view as CSV</source>
        <translation>Guarda los tiempos y tensiones visibles como CSV</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>CSV data (*.csv)</source>
        <translation>Datos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Tiempo (ms)</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Plays the sweep in view in about two seconds: the pitch follows the capacitor voltage, a soft tick marks each switch of the output. With the picture selected, a cursor moved sounds the voltage there</source>
        <translation>Reproduce el barrido visible en unos dos segundos: el tono sigue la tensión del condensador y un suave tic marca cada conmutación de la salida. Con la imagen seleccionada, al mover un cursor suena la tensión en ese punto</translation>
    </message>
    <message>
        <source>End of the trace</source>
        <translation>Fin de la traza</translation>
    </message>
    <message>
        <source>Nothing to listen to: no trace is drawn</source>
        <translation>Nada que escuchar: no hay ninguna traza dibujada</translation>
    </message>
    <message>
        <source>No sound output is available</source>
        <translation>No hay ninguna salida de sonido disponible</translation>
    </message>
    <message>
        <source>Listening to the trace: the pitch follows the capacitor voltage, a tick marks each switch of the output</source>
        <translation>Escuchando la traza: el tono sigue la tensión del condensador y un tic marca cada conmutación de la salida</translation>
    </message>
    <message>
        <source>Li&amp;sten</source>
        <translation>&amp;Escuchar</translation>
    </message>
    <message>
        <source>monostable-waveforms</source>
        <extracomment>the name a saved file is offered, before its extension: one word, no spaces</extracomment>
        <translation>formas-de-onda-monoestable</translation>
    </message>
    <message>
        <source>astable-waveforms</source>
        <extracomment>the name a saved file is offered, before its extension: one word, no spaces</extracomment>
        <translation>formas-de-onda-astable</translation>
    </message>
    <message>
        <source>waveforms</source>
        <extracomment>the name a saved file is offered, before its extension: one word, no spaces</extracomment>
        <translation>formas-de-onda</translation>
    </message>
    <message>
        <source>Keys: Tab goes from the picture to the read-out and on to the controls. In the picture, A or B chooses a cursor, Space the other one, Left and Right move it a tenth of a division, with Shift a whole division, and Home puts it at the start. In the read-out, Down and Up read one quantity at a time. In the time scale box, Up and Down choose how fast the circuit runs. Alt+L says the last notice again; Escape closes the window.</source>
        <translation>Teclas: Tab va de la imagen a las medidas y luego a los controles. En la imagen, A o B elige un cursor, Espacio el otro; Flecha izquierda y Flecha derecha lo mueven una décima de división, con Mayús una división entera, e Inicio lo pone al principio. En las medidas, Flecha abajo y Flecha arriba leen una magnitud cada vez. En la lista Escala de tiempo, Flecha arriba y Flecha abajo eligen a qué velocidad funciona el circuito. Alt+L repite el último aviso; Escape cierra la ventana.</translation>
    </message>
</context>
</TS>
