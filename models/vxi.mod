Tracova_MODEL_V 1.3

modelname : VXI
modelflag : 8
seqevents : 8
samplingfrequences : (8) 50000000 25000000 10000000 5000000 2500000 1250000 500000 100000

setupindex (11) : 240 253 254 0 6 5 1 2 8 253 255
statelistindex (13) : 240 243 253 254 0 6 5 1 2 8 244 253 255
timinglistindex (14) : 240 243 253 254 7 0 6 5 1 2 8 244 253 255
waveindex (17) : 254 10 0 1 2 3 4 5 6 7 8 9 11 14 15 253 255

maxwaveindex : 15
samplewidth : 5
qtybyte : 15

address bytes (0) : null null
data bytes (0) : null null
adda bytes (0) : null null
reltime bytes (2) : 6 5
abstime bytes (8) : 7 8 9 10 11 12 13 14

wave bytes (2) : 0 4
    TTLTRG0*  TTLTRG1*  TTLTRG2*  TTLTRG3*  TTLTRG4*  TTLTRG5*  TTLTRG6*  TTLTRG7*  00
    ECLTRG0   ECLTRG1   CLK10     MODID     ExtIn0    null      null      null      00

fielddefinitions (18) :
TTLTRG7:0*  Bits:|TTLTRG7*..TTLTRG0* 1 0701c (8) 0 1 2 3 4 5 6 7  0
LBUSA       Bits:|LBUSA11..LBUSA00   1 0701a (12) 8 9 10 11 12 13 14 15 16 17 18 19  0
LBUSC       Bits:|LBUSC11..LBUSC00   1 0701a (12) 20 21 22 23 24 25 26 27 28 29 30 31  0
sync        null                     0 00004 (1) 38  0
search      null                     0 00004 (1) 39  0
ECLTRG0     Bits:|ECLTRG0            0 03004 (1) 32  0
ECLTRG1     Bits:|ECLTRG1            0 03004 (1) 33  0
CLK10       Bits:|CLK10              0 03004 (1) 34  0
MODID       Bits:|MODID              0 03004 (1) 35  0
ExtIn0      Bits:|ExtIn0             0 03004 (1) 36  0
TTLTRG0*    Bits:|TTLTRG0*           0 03004 (1) 0  0
TTLTRG1*    Bits:|TTLTRG1*           0 03004 (1) 1  0
TTLTRG2*    Bits:|TTLTRG2*           0 03004 (1) 2  0
TTLTRG3*    Bits:|TTLTRG3*           0 03004 (1) 3  0
TTLTRG4*    Bits:|TTLTRG4*           0 03004 (1) 4  0
TTLTRG5*    Bits:|TTLTRG5*           0 03004 (1) 5  0
TTLTRG6*    Bits:|TTLTRG6*           0 03004 (1) 6  0
TTLTRG7*    Bits:|TTLTRG7*           0 03004 (1) 7  0
