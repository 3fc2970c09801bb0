Tracova_MODEL_V 1.3

modelname : DUMMY
modelflag : 0
seqevents : 4
samplingfrequences : (1) 50000000

setupindex (6) : 240 253 254 0 253 255
statelistindex (6) : 240 253 254 0 253 255
timinglistindex (6) : 240 253 254 0 253 255
waveindex (12) : 254 8 0 1 2 3 4 5 6 7 253 255

maxwaveindex : 8
samplewidth : 2
qtybyte : 2

address bytes (0) : null null
data bytes (0) : null null
adda bytes (0) : null null
reltime bytes (0) :
abstime bytes (0) :

wave bytes (1) : 0
    D0        D1        D2        D3        D4        D5        D6        D7        00

fielddefinitions (2) :
D7:0        Bits:|D7..D0 1 0701a (8) 0 1 2 3 4 5 6 7  0
search      null         0 00004 (1) 15  0
