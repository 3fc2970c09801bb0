Tracova_MODEL_V 1.3

modelname : WQN_VSB
modelflag : 0
seqevents : 4
samplingfrequences : (1) 200000000

setupindex (19) : 240 253 254 245 0 1 2 4 5 6 7 8 9 10 14 15 13 253 255
statelistindex (19) : 240 253 254 245 0 1 2 4 5 6 7 8 9 10 14 15 13 253 255
timinglistindex (19) : 240 253 254 245 0 1 2 4 5 6 7 8 9 10 14 15 13 253 255
waveindex (17) : 254 245 21 22 23 0 1 2 3 4 5 6 16 17 15 253 255

maxwaveindex : 23
samplewidth : 8
qtybyte : 8

address bytes (0) : null null
data bytes (0) : null null
adda bytes (4) : 3 2 1 0 AD31:0 Bits:|AD31..AD00
reltime bytes (0) :
abstime bytes (0) :

wave bytes (4) : 4 5 6 7
    PAS*      AC        DS*       WR*       ACK*      ERR*      WAIT*     LOCK*     00
    SPACE0    SPACE1    SIZE0     SIZE1     ASACK0*   ASACK1*   CACHE*    IRQ*      00
    BREQ*     BUSY*     BGIN*     BGOUT*    null      null      null      null      00
    ExtIn0    null      null      null      null      null      null      null      00

fielddefinitions (19) :
Space       Bits:|SPACE1,|SPACE0   1 1711c (2) 40 41  1 (4)
    System 3 3
    I/O    2 3
    Altern 1 3
    IACK   0 3
Size        Bits:|SIZE1,|SIZE0     1 1311c (2) 42 43  1 (4)
    Quad   0 3
    Byte   1 3
    Double 2 3
    Triple 3 3
Slave       Bits:|ASACK1*,|ASACK0* 1 1311c (2) 44 45  1 (4)
    D32  0 3
    D16  1 3
    D08  2 3
    None 3 3
search      null                   0 00004 (1) 63  0
PAS*        Bits:|PAS*             0 03004 (1) 32  0
AC          Bits:|AC               0 03004 (1) 33  0
DS*         Bits:|DS*              0 03004 (1) 34  0
WR*         Bits:|WR*              0 03004 (1) 35  0
ACK*        Bits:|ACK*             0 03004 (1) 36  0
ERR*        Bits:|ERR*             0 03004 (1) 37  0
WAIT*       Bits:|WAIT*            0 03004 (1) 38  0
LOCK*       Bits:|LOCK*            0 03004 (1) 39  0
CACHE*      Bits:|CACHE*           0 03004 (1) 46  0
IRQ*        Bits:|IRQ*             0 03004 (1) 47  0
BREQ*       Bits:|BREQ*            0 03004 (1) 48  0
BUSY*       Bits:|BUSY*            0 03004 (1) 49  0
BGIN*       Bits:|BGIN*            0 03004 (1) 50  0
BGOUT*      Bits:|BGOUT*           0 03004 (1) 51  0
ExtIn0      Bits:|ExtIn0           0 03004 (1) 56  0
