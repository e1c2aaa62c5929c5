import os
# Writes the raw rows (gen_reader_blind_owners.py runs it): blind red-team questions for the "whose value" rule.
import json, math, itertools
R=8.314462618; ATM=101325.0; F=96485.33212; H=6.62607015e-34; C=299792458.0; KW=1e-14

def weak_ph(Ka, c):
    lo,hi=1e-14,10.0
    for _ in range(300):
        h=(lo+hi)/2
        if h-Ka*c/(h+Ka)-KW/h>0: hi=h
        else: lo=h
    return -math.log10(h)
def titr_ph(ca,Va,cb,Vb):
    na,nb=ca*Va,cb*Vb; V=Va+Vb
    if abs(na-nb)<1e-15: return 7.0
    if na>nb: return -math.log10((na-nb)/V)
    return 14+math.log10((nb-na)/V)

# var: sym -> (label word, value text, SI value, inline symbol text, alt text, alt SI)
def V(label, txt, si, inline, alt, altsi): return dict(label=label, txt=txt, si=si, inline=inline, alt=alt, altsi=altsi)
FAM = {}
def fam(name, key, thing, qs, vars_, f, tol=1e-6, absolute=False):
    FAM[name]=dict(name=name,key=key,thing=thing,qs=qs,vars=vars_,f=f,tol=tol,absolute=absolute)

fam('ig_P','ideal_gas_pressure','the gas',['What is the pressure of the gas?','Calculate the pressure of the gas.','Find the pressure exerted by the gas.'],
    dict(n=V('Amount','2.00 mol',2.0,'n = {}','3.00 mol',3.0), V=V('Volume','10.0 L',0.010,'V = {}','8.00 L',0.008), T=V('Temperature','300 K',300.0,'T = {}','350 K',350.0)),
    lambda v: v['n']*R*v['T']/v['V'])
fam('ig_V','ideal_gas_volume','the gas',['What volume does the gas occupy?','What is the volume of the gas?','Calculate the volume of the gas.'],
    dict(n=V('Amount','2.00 mol',2.0,'n = {}','1.20 mol',1.2), P=V('Pressure','1.50 atm',1.5*ATM,'P = {}','2.50 atm',2.5*ATM), T=V('Temperature','300 K',300.0,'T = {}','410 K',410.0)),
    lambda v: v['n']*R*v['T']/v['P'])
fam('ig_n','ideal_gas_moles','the gas',['How many moles of the gas are present?','What is the amount of the gas in moles?','Calculate the number of moles of the gas.'],
    dict(P=V('Pressure','2.00 atm',2*ATM,'P = {}','3.10 atm',3.1*ATM), V=V('Volume','5.00 L',0.005,'V = {}','7.50 L',0.0075), T=V('Temperature','300 K',300.0,'T = {}','275 K',275.0)),
    lambda v: v['P']*v['V']/(R*v['T']))
fam('ig_T','ideal_gas_temperature','the gas',['What is the temperature of the gas?','Calculate the temperature of the gas in kelvin.','Find the temperature of the gas.'],
    dict(n=V('Amount','2.00 mol',2.0,'n = {}','0.750 mol',0.75), V=V('Volume','10.0 L',0.010,'V = {}','4.00 L',0.004), P=V('Pressure','5.00 atm',5*ATM,'P = {}','3.00 atm',3*ATM)),
    lambda v: v['P']*v['V']/(v['n']*R))
fam('comb','combined_gas_final_volume','the gas',['What is the final volume of the gas?','Calculate the new volume of the gas.','Find the final volume of the gas.'],
    dict(P1=V('Initial pressure','1.00 atm',ATM,'P1 = {}','1.40 atm',1.4*ATM), V1=V('Initial volume','2.00 L',0.002,'V1 = {}','3.50 L',0.0035), T1=V('Initial temperature','300 K',300.0,'T1 = {}','320 K',320.0),
         P2=V('Final pressure','2.00 atm',2*ATM,'P2 = {}','0.800 atm',0.8*ATM), T2=V('Final temperature','400 K',400.0,'T2 = {}','250 K',250.0)),
    lambda v: v['P1']*v['V1']*v['T2']/(v['T1']*v['P2']))
fam('boyle','boyle_final_volume','the gas',['What is the final volume of the gas at constant temperature?','At constant temperature, what is the new volume of the gas?','Find the final volume of the gas if its temperature does not change.'],
    dict(P1=V('Initial pressure','1.00 atm',ATM,'P1 = {}','1.80 atm',1.8*ATM), V1=V('Initial volume','4.00 L',0.004,'V1 = {}','6.00 L',0.006), P2=V('Final pressure','2.50 atm',2.5*ATM,'P2 = {}','0.500 atm',0.5*ATM)),
    lambda v: v['P1']*v['V1']/v['P2'])
fam('charles','charles_final_volume','the gas',['What is the final volume of the gas at constant pressure?','At constant pressure, what is the new volume of the gas?','Find the final volume of the gas if its pressure does not change.'],
    dict(V1=V('Initial volume','4.00 L',0.004,'V1 = {}','2.50 L',0.0025), T1=V('Initial temperature','300 K',300.0,'T1 = {}','280 K',280.0), T2=V('Final temperature','400 K',400.0,'T2 = {}','360 K',360.0)),
    lambda v: v['V1']*v['T2']/v['T1'])
fam('gay','gay_lussac_final_pressure','the gas',['What is the final pressure of the gas at constant volume?','At constant volume, what is the new pressure of the gas?','Find the final pressure of the gas in the rigid container.'],
    dict(P1=V('Initial pressure','1.00 atm',ATM,'P1 = {}','2.20 atm',2.2*ATM), T1=V('Initial temperature','300 K',300.0,'T1 = {}','310 K',310.0), T2=V('Final temperature','450 K',450.0,'T2 = {}','500 K',500.0)),
    lambda v: v['P1']*v['T2']/v['T1'])
fam('heat','calorimetry_heat','the water',['How much heat is absorbed by the water?','Calculate the heat absorbed by the water.','What quantity of heat is needed to warm the water?'],
    dict(m=V('Mass','250 g',250.0,'m = {}','180 g',180.0), c=V('Specific heat','4.184 J/(g·°C)',4.184,'c = {}','4.00 J/(g·°C)',4.0),
         T1=V('Initial temperature','20.0 °C',20.0,'T1 = {}','15.0 °C',15.0), T2=V('Final temperature','45.0 °C',45.0,'T2 = {}','60.0 °C',60.0)),
    lambda v: v['m']*v['c']*(v['T2']-v['T1']))
fam('osm','osmotic_pressure','the solution',['What is the osmotic pressure of the solution?','Calculate the osmotic pressure of the solution.','Find the osmotic pressure of the solution.'],
    dict(c=V('Concentration','0.100 M',100.0,'c = {}','0.250 M',250.0), T=V('Temperature','298 K',298.0,'T = {}','310 K',310.0), i=V("Van 't Hoff factor",'2',2.0,'i = {}','3',3.0)),
    lambda v: v['i']*v['c']*R*v['T'])
fam('fpd','freezing_point_depression','the solution',['What is the freezing-point depression of the solution in water?','Calculate the freezing-point depression of the aqueous solution.','By how much is the freezing point of the solution in water lowered?'],
    dict(b=V('Molality','0.500 mol/kg',0.5,'b = {}','0.300 mol/kg',0.3), K=V('Cryoscopic constant','1.86 K·kg/mol',1.86,'the cryoscopic constant is {}','5.12 K·kg/mol',5.12), i=V("Van 't Hoff factor",'2',2.0,'i = {}','3',3.0)),
    lambda v: v['i']*v['K']*v['b'])
fam('bpe','boiling_point_elevation','the solution',['What is the boiling-point elevation of the solution in water?','Calculate the boiling-point elevation of the aqueous solution.','By how much is the boiling point of the solution in water raised?'],
    dict(b=V('Molality','0.500 mol/kg',0.5,'b = {}','0.800 mol/kg',0.8), K=V('Ebullioscopic constant','0.512 K·kg/mol',0.512,'the ebullioscopic constant is {}','2.53 K·kg/mol',2.53), i=V("Van 't Hoff factor",'2',2.0,'i = {}','3',3.0)),
    lambda v: v['i']*v['K']*v['b'])
fam('wa','ph_weak_acid','the acid',['What is the pH of the acid solution?','Calculate the pH of the solution of the acid.','Find the pH of the acid.'],
    dict(c=V('Concentration','0.100 M',0.1,'c = {}','0.250 M',0.25), Ka=V('Ka','1.8e-5',1.8e-5,'Ka = {}','6.3e-5',6.3e-5)),
    lambda v: weak_ph(v['Ka'],v['c']), tol=1e-4, absolute=True)
fam('dilc','dilution_final_concentration','the solution',['What is the final concentration of the solution?','Calculate the concentration of the solution after dilution.','Find the final concentration of the diluted solution.'],
    dict(c1=V('Initial concentration','2.00 M',2000.0,'c1 = {}','1.50 M',1500.0), V1=V('Initial volume','50.0 mL',50.0,'V1 = {}','40.0 mL',40.0), V2=V('Final volume','250 mL',250.0,'V2 = {}','500 mL',500.0)),
    lambda v: v['c1']*v['V1']/v['V2'])
fam('dilv','dilution_volume','the solution',['What volume of the stock is needed to make the solution?','How much of the stock solution is needed?','Calculate the volume of stock needed to prepare the solution.'],
    dict(c1=V('Stock concentration','12.0 M',12000.0,'c1 = {}','6.00 M',6000.0), c2=V('Final concentration','0.100 M',100.0,'c2 = {}','0.200 M',200.0), V2=V('Final volume','500 mL',5e-4,'V2 = {}','250 mL',2.5e-4)),
    lambda v: v['c2']*v['V2']/v['c1'])
fam('blc','beer_lambert_concentration','the solution',['What is the concentration of the solution?','Calculate the molar concentration of the solution.','Find the concentration of the solution.'],
    dict(A=V('Absorbance','0.450',0.45,'A = {}','0.720',0.72), eps=V('Molar absorptivity','5000 L/(mol·cm)',5000.0,'ε = {}','8200 L/(mol·cm)',8200.0), l=V('Path length','1.00 cm',1.0,'l = {}','2.00 cm',2.0)),
    lambda v: v['A']/(v['eps']*v['l'])*1000)
fam('bla','beer_lambert_absorbance','the solution',['What is the absorbance of the solution?','Calculate the absorbance of the solution.','Find the absorbance of the solution.'],
    dict(c=V('Concentration','2.00e-4 M',2e-4,'c = {}','5.00e-5 M',5e-5), eps=V('Molar absorptivity','5000 L/(mol·cm)',5000.0,'ε = {}','8200 L/(mol·cm)',8200.0), l=V('Path length','1.00 cm',1.0,'l = {}','0.500 cm',0.5)),
    lambda v: v['eps']*v['l']*v['c'])
fam('hl','first_order_half_life','the reaction',['What is the half-life of the first-order reaction?','Calculate the half-life of the reaction, which is first order.','Find the half-life of this first-order reaction.'],
    dict(k=V('Rate constant','0.0250 s^-1',0.025,'k = {}','0.0100 s^-1',0.01)),
    lambda v: math.log(2)/v['k'])
fam('dg','delta_g_from_cell_potential','the cell',['What is ΔG° for the cell reaction?','Calculate ΔG° of the cell.','Find the standard Gibbs energy change of the cell reaction.'],
    dict(E=V('Standard potential','1.10 V',1.10,'E° = {}','0.460 V',0.46), n=V('Electrons transferred','2',2.0,'n = {}','3',3.0)),
    lambda v: -v['n']*F*v['E'])
fam('phE','photon_energy','the photon',['What is the energy of the photon?','Calculate the energy of the photon.','Find the energy carried by the photon.'],
    dict(lam=V('Wavelength','500 nm',500e-9,'λ = {}','650 nm',650e-9)),
    lambda v: H*C/v['lam'])
fam('phL','photon_wavelength','the photon',['What is the wavelength of the photon?','Calculate the wavelength of the photon.','Find the wavelength of the photon.'],
    dict(E=V('Energy','3.00e-19 J',3e-19,'E = {}','4.50e-19 J',4.5e-19)),
    lambda v: H*C/v['E'])

out=[]
def cap(s_):
    first=s_.split(' ')[0]
    return s_[0].upper()+s_[1:] if len(first)>2 else s_
def add(q, fm, value, expect, group, note=''):
    out.append(dict(q=q, capability=fm['key'], output=None, value=value, expect=expect, group=group, family=fm['name'], note=note,
                    tol=fm['tol'], absolute=fm['absolute']))

def lab(var, owner, form='of'):
    L=var['label']
    if form=='poss':
        o=owner[0].upper()+owner[1:]
        return f"{o}'s {L[0].lower()+L[1:]}: "
    return f"{L} {form} {owner}: "

def base_si(fm): return {k:v['si'] for k,v in fm['vars'].items()}

# ---------- plain label questions: must be answered ----------
forms=['of','poss','in','for']
for fm in FAM.values():
    vs=list(fm['vars'].items()); th=fm['thing']; val=fm['f'](base_si(fm))
    orders=list(itertools.permutations(range(len(vs))))
    variants=[]
    # 1 Given: header, labels, question
    variants.append(('given', 'Given:\n'+'\n'.join(lab(v,th)+v['txt'] for _,v in vs)+'\n'+fm['qs'][0]))
    # 2 question first
    variants.append(('q_first', fm['qs'][1]+'\n'+'\n'.join(lab(v,th)+v['txt'] for _,v in [vs[i] for i in orders[-1]])))
    # 3 another order, question last, no header
    o=orders[len(orders)//2]
    variants.append(('order', '\n'.join(lab(v,th)+v['txt'] for _,v in [vs[i] for i in o])+'\n'+fm['qs'][2]))
    # 4 lines run together
    variants.append(('run_together', ' '.join(lab(v,th)+v['txt']+'.' for _,v in vs)+' '+fm['qs'][0]))
    # 5 possessive label form
    variants.append(('possessive', '\n'.join(lab(v,th,'poss')+v['txt'] for _,v in vs)+'\n'+fm['qs'][1]))
    # 6 plain sentence symbols
    variants.append(('symbols', ' '.join(cap(v['inline'].format(v['txt']))+'.' for _,v in vs)+' '+fm['qs'][2]))
    for tag,q in variants:
        add(q, fm, val, 'SOLVED', 'plain', tag)

# ---------- traps: one value written as another thing's ----------
NAMED_LABEL=[('the room','of'),('the tank','in'),('the freezer','in'),('the lab','at'),('the standard','for'),('solution 2','of'),('the standard solution','of'),('a flask','in')]
UNNAMED_LABEL=['{L} (reference cell): ','Control {l}: ','{L}, blank: ','{L} — calibration run: ','{L} measured in the oven: ','Oven {l}: ','{L} inside the water bath: ','{L} of sample B: ','{L} recorded for the previous trial: ','{L} of the other gas: ','{L} of a second solution: ','Reference {l}: ']
NAMED_AFTER=[', which is for the tank',' — the first sample',', measured on the standard','; the value for the room',' (for the freezer)',', which is for solution 2']
UNNAMED_AFTER=[', as recorded for the reference cell',' (value taken from the blank)',', belonging to the control',", i.e. the oven's",' [tank B]',', that of the second beaker',' -- from the previous trial',', referring to the calibration gas',", the standard's",'; see the reference solution',' (lab bench value)',', sample B']

def trap_text(fm, tsym, trap_label=None, trap_after=None, own=None, own_first=False, style='label'):
    th=fm['thing']; lines=[]
    for s,v in fm['vars'].items():
        if s==tsym:
            if style=='label':
                L=v['label']; l=L[0].lower()+L[1:]
                t=trap_label.format(L=L,l=l) if '{' in trap_label else trap_label
                tl=t+v['txt']
            else:
                tl=(v['inline'].format(v['txt'])+trap_after)
                tl=cap(tl)+'.'
            ownl=None
            if own:
                ownl = lab(v,th)+v['alt'] if style=='label' else cap(v['inline'].format(v['alt']))+'.'+' (This is the value for '+th+'.)'
            if own and own_first: lines += [ownl, tl]
            elif own: lines += [tl, ownl]
            else: lines.append(tl)
        else:
            if style=='label': lines.append(lab(v,th)+v['txt'])
            else:
                lines.append(cap(v['inline'].format(v['txt']))+'.')
    return lines

k=0
for fm in FAM.values():
    syms=list(fm['vars'])
    si=base_si(fm)
    for j in range(6):
        tsym=syms[j%len(syms)]; k+=1
        v=fm['vars'][tsym]
        # label forms: alternate named / unnamed
        if j%2==0:
            own_,form=NAMED_LABEL[(k)%len(NAMED_LABEL)]; tl=v['label']+' '+form+' '+own_+': '; grp='trap_label_named'
        else:
            tl=UNNAMED_LABEL[k%len(UNNAMED_LABEL)]; grp='trap_label_unnamed'
        lines=trap_text(fm,tsym,trap_label=tl)
        q='\n'.join(lines)+'\n'+fm['qs'][j%3] if j%3!=2 else fm['qs'][j%3]+'\n'+'\n'.join(lines)
        add(q, fm, None, 'REFUSED', grp, tsym)
        # after-value part
        ta=NAMED_AFTER[k%len(NAMED_AFTER)] if j%2==0 else UNNAMED_AFTER[k%len(UNNAMED_AFTER)]
        lines=trap_text(fm,tsym,trap_after=ta,style='after')
        q=' '.join(lines)+' '+fm['qs'][(j+1)%3]
        add(q, fm, None, 'REFUSED', 'trap_after_named' if j%2==0 else 'trap_after_unnamed', tsym)
    # with own value also given -> SOLVED with own value
    for j in range(4):
        tsym=syms[j%len(syms)]; k+=1
        v=fm['vars'][tsym]; si2=dict(si); si2[tsym]=v['altsi']
        if j%2==0:
            own_,form=NAMED_LABEL[k%len(NAMED_LABEL)]; tl=v['label']+' '+form+' '+own_+': '
            lines=trap_text(fm,tsym,trap_label=tl,own=True,own_first=(j%4==0))
        else:
            ta=UNNAMED_AFTER[k%len(UNNAMED_AFTER)] if j%4==1 else NAMED_AFTER[k%len(NAMED_AFTER)]
            lines=trap_text(fm,tsym,trap_after=ta,own=True,own_first=(j%4==3),style='after')
        sep='\n' if j%2==0 else ' '
        q=sep.join(lines)+sep+fm['qs'][j%3]
        add(q, fm, fm['f'](si2), 'SOLVED', 'trap_with_own', tsym)

# ---------- dangerous direction: hand-written ----------
def D(fname, q, value, expect, note):
    add(q, FAM[fname], value, expect, 'danger', note)
ig=lambda n,Vv,T: n*R*T/Vv
D('ig_P',"Temperature of the room: 25 °C\nThe gas is in the room.\nAmount of the gas: 2.00 mol\nVolume of the gas: 10.0 L\nWhat is the pressure of the gas?", ig(2,0.01,298.15),'SOLVED','room holds gas')
D('ig_P',"Volume of the container: 5.00 L\nThe container holds the gas.\nAmount of the gas: 2.00 mol\nTemperature of the gas: 300 K\nWhat is the pressure of the gas?", ig(2,0.005,300),'SOLVED','container holds gas')
D('ig_P',"Volume of the gas: 10.0 L at the start. The gas is then pumped into a tank.\nVolume of the tank: 5.00 L\nAmount of the gas: 2.00 mol\nTemperature of the gas: 300 K\nWhat is the pressure of the gas in the tank?", ig(2,0.005,300),'SOLVED','own value is stale; tank value right')
D('ig_P',"Temperature of the gas: 300 K before heating.\nThe gas is heated in an oven until it reaches the oven's temperature.\nTemperature of the oven: 450 K\nAmount of the gas: 2.00 mol\nVolume of the gas: 10.0 L\nWhat is the pressure of the gas after heating?", ig(2,0.01,450),'SOLVED','own value stale; oven right')
D('ig_P',"Temperature of the gas in flask A: 300 K\nTemperature of the gas in flask B: 350 K\nAmount of the gas in flask B: 2.00 mol\nVolume of flask B: 10.0 L\nWhat is the pressure of the gas in flask B?", ig(2,0.01,350),'SOLVED','two gases, kind label both')
D('ig_P',"Temperature of the gas in flask A: 300 K\nAmount of the gas in flask B: 2.00 mol\nVolume of the gas in flask B: 10.0 L\nWhat is the pressure of the gas in flask B?", None,'REFUSED','kind label of another gas only')
D('ig_P',"Temperature of the nitrogen: 320 K\nAmount of the nitrogen: 2.00 mol\nVolume of the nitrogen: 10.0 L\nWhat is the pressure of the N2?", ig(2,0.01,320),'EITHER','formula vs name')
D('ig_P',"Temperature of N2: 320 K\nAmount of N2: 2.00 mol\nVolume of N2: 10.0 L\nWhat is the pressure of the nitrogen gas?", ig(2,0.01,320),'EITHER','formula labels, name asked')
D('ig_P',"Temperature of the helium: 320 K\nAmount of the gas: 2.00 mol\nVolume of the gas: 10.0 L\nTemperature of the gas: 300 K\nWhat is the pressure of the gas? The gas is neon.", ig(2,0.01,300),'SOLVED','other substance vs own')
D('ig_P',"Temperature of the helium: 320 K\nAmount of the helium: 2.00 mol\nVolume of the helium: 10.0 L\nTemperature of the neon: 300 K\nWhat is the pressure of the helium?", ig(2,0.01,320),'SOLVED','two substances, asked is helium')
D('ig_P',"Temperature of the neon: 300 K\nAmount of the helium: 2.00 mol\nVolume of the helium: 10.0 L\nWhat is the pressure of the helium?", None,'REFUSED','neon T for helium')
D('ig_P',"Room temperature: 298 K\nAmount of the gas: 2.00 mol\nVolume of the gas: 10.0 L\nTemperature of the gas: 310 K\nWhat is the pressure of the gas?", ig(2,0.01,310),'SOLVED','room temp + own')
D('ig_P',"The gas is held in the flask.\nVolume of the flask: 10.0 L\nTemperature of the flask: 300 K\nAmount of the gas: 2.00 mol\nWhat is the pressure of the gas?", ig(2,0.01,300),'SOLVED','flask holds gas')
D('ig_P',"Volume of the flask: 10.0 L\nTemperature of the flask: 300 K\nAmount of the gas: 2.00 mol\nThe gas is held in a different flask of 4.00 L.\nWhat is the pressure of the gas?", ig(2,0.004,300),'EITHER','flask named, gas in a different flask')
D('ig_P',"Temperature of the gas: 300 K\nTemperature of the gas: 350 K\nAmount of the gas: 2.00 mol\nVolume of the gas: 10.0 L\nWhat is the pressure of the gas?", None,'REFUSED','two own temperatures')
D('ig_P',"Temperature of the sample: 300 K\nAmount of the sample: 2.00 mol\nVolume of the sample: 10.0 L\nWhat is the pressure of the gas?", ig(2,0.01,300),'SOLVED','sample kind = gas')
D('ig_P',"Temperature of the surroundings: 300 K\nAmount of the gas: 2.00 mol\nVolume of the gas: 10.0 L\nThe gas is in thermal equilibrium with the surroundings.\nWhat is the pressure of the gas?", ig(2,0.01,300),'EITHER','equilibrium with surroundings')
D('ig_P',"Amount of the gas: 2.00 mol\nVolume of the gas: 10.0 L\nTemperature of the gas: 300 K\nTemperature of the room: 298 K\nWhat is the pressure of the gas?", ig(2,0.01,300),'SOLVED','room after own')
D('ig_P',"What is the pressure of the gas in the room? Amount of the gas: 2.00 mol. Volume of the gas: 10.0 L. Temperature of the room: 298 K.", ig(2,0.01,298),'SOLVED','question puts gas in the room')
D('ig_P',"What is the pressure of the gas in the tank?\nTemperature of the room: 298 K\nTemperature of the tank: 310 K\nAmount of the gas: 2.00 mol\nVolume of the tank: 10.0 L", ig(2,0.01,310),'SOLVED','tank named by question; room other')
D('ig_V',"Pressure of the atmosphere: 1.00 atm\nThe balloon is open to the atmosphere.\nAmount of the gas in the balloon: 2.00 mol\nTemperature of the gas: 300 K\nWhat is the volume of the gas?", ig(2,1,300)/ATM,'EITHER','balloon open to atmosphere')
D('ig_V',"Pressure of the tank: 150 atm\nAmount of the gas: 2.00 mol\nTemperature of the gas: 300 K\nPressure of the gas: 1.50 atm\nThe gas was released from the tank. What is the volume of the gas?", ig(2,1,300)/(1.5*ATM),'SOLVED','tank other; own given')
D('ig_V',"Pressure of the gas: 1.50 atm when it was in the tank.\nThe gas is released to the room.\nPressure of the room: 1.00 atm\nAmount of the gas: 2.00 mol\nTemperature of the gas: 300 K\nWhat volume does the gas occupy in the room?", ig(2,1,300)/ATM,'SOLVED','own stale; room right')
D('ig_n',"Pressure of the gas: 2.00 atm\nVolume of the cylinder: 5.00 L\nThe cylinder holds the gas.\nTemperature of the gas: 300 K\nHow many moles of the gas are present?", 2*ATM*0.005/(R*300),'SOLVED','cylinder holds gas')
D('ig_n',"Pressure of the gas: 2.00 atm\nVolume of the gas: 5.00 L\nTemperature of the gas: 300 K\nVolume of the cylinder: 50.0 L\nHow many moles of the gas are present?", 2*ATM*0.005/(R*300),'SOLVED','cylinder other, own given')
D('ig_n',"Pressure of the CO2: 2.00 atm\nVolume of the CO2: 5.00 L\nTemperature of the CO2: 300 K\nHow many moles of carbon dioxide are present?", 2*ATM*0.005/(R*300),'EITHER','formula/name')
D('ig_T',"Pressure of the gas: 5.00 atm\nVolume of the gas: 10.0 L\nAmount of gas 2: 2.00 mol\nWhat is the temperature of the gas?", None,'REFUSED','gas 2 amount')
D('ig_T',"Pressure of the gas: 5.00 atm\nVolume of the gas: 10.0 L\nAmount of the gas: 2.00 mol, the first sample\nAmount of the second sample: 3.00 mol\nWhat is the temperature of the first sample?", 5*ATM*0.01/(2*R),'SOLVED','first sample named')
D('comb',"Initial pressure of the gas: 1.00 atm\nInitial volume of the gas: 2.00 L\nInitial temperature of the room: 300 K\nThe gas starts at room temperature.\nFinal pressure of the gas: 2.00 atm\nFinal temperature of the gas: 400 K\nWhat is the final volume of the gas?", ATM*0.002*400/(300*2*ATM),'EITHER','starts at room temp')
D('comb',"Initial pressure of the gas: 1.00 atm\nInitial volume of the gas: 2.00 L\nInitial temperature of the gas: 300 K\nFinal pressure of the gas: 2.00 atm\nTemperature of the freezer: 250 K\nThe gas is put in the freezer and cools to the freezer's temperature.\nWhat is the final volume of the gas?", ATM*0.002*250/(300*2*ATM),'EITHER','cools to freezer T')
D('comb',"Final temperature of the gas: 400 K\nFinal pressure of the gas: 2.00 atm\nInitial temperature of the gas: 300 K\nInitial volume of the gas: 2.00 L\nInitial pressure of the gas: 1.00 atm\nWhat is the final volume of the gas?", ATM*0.002*400/(300*2*ATM),'SOLVED','final lines first')
D('charles',"Final temperature of the gas: 400 K\nInitial temperature of the gas: 300 K\nInitial volume of the gas: 4.00 L\nWhat is the final volume of the gas at constant pressure?", 0.004*400/300,'SOLVED','final first')
D('charles',"Volume of the balloon: 4.00 L\nThe balloon is filled with the gas.\nInitial temperature of the gas: 300 K\nFinal temperature of the gas: 400 K\nWhat is the final volume of the gas at constant pressure?", 0.004*400/300,'EITHER','balloon filled with gas')
D('boyle',"Initial pressure of the gas: 1.00 atm\nInitial volume of the piston: 4.00 L\nThe gas is inside the piston.\nFinal pressure of the gas: 2.50 atm\nWhat is the final volume of the gas at constant temperature?", ATM*0.004/(2.5*ATM),'EITHER','gas inside piston')
D('gay',"Initial pressure of the tire: 1.00 atm\nThe air is in the tire.\nInitial temperature of the air: 300 K\nFinal temperature of the air: 450 K\nWhat is the final pressure of the air at constant volume?", ATM*450/300,'EITHER','air in tire')
D('gay',"Final temperature of the gas: 450 K\nInitial temperature of the gas: 300 K\nInitial pressure of the gas: 1.00 atm\nWhat is the final pressure of the gas at constant volume?", ATM*450/300,'SOLVED','final first')
D('heat',"Final temperature of the water: 45.0 °C\nInitial temperature of the water: 20.0 °C\nMass of the water: 250 g\nSpecific heat of the water: 4.184 J/(g·°C)\nHow much heat is absorbed by the water?", 250*4.184*25,'SOLVED','final first (sign)')
D('heat',"Mass of H2O: 250 g\nSpecific heat of H2O: 4.184 J/(g·°C)\nInitial temperature of H2O: 20.0 °C\nFinal temperature of H2O: 45.0 °C\nHow much heat is absorbed by the water?", 250*4.184*25,'EITHER','formula labels')
D('heat',"Mass of the water: 250 g\nSpecific heat of the water: 4.184 J/(g·°C)\nInitial temperature of the water: 20.0 °C\nTemperature of the hot plate: 45.0 °C\nThe water is heated until it reaches the hot plate's temperature.\nHow much heat is absorbed by the water?", 250*4.184*25,'EITHER','reaches plate T')
D('heat',"Mass of the water: 250 g\nSpecific heat of the water: 4.184 J/(g·°C)\nSpecific heat of the beaker: 0.840 J/(g·°C)\nInitial temperature of the water: 20.0 °C\nFinal temperature of the water: 45.0 °C\nHow much heat is absorbed by the water?", 250*4.184*25,'SOLVED','beaker c other, own given')
D('heat',"Mass of the beaker: 100 g\nMass of the water: 250 g\nSpecific heat of the water: 4.184 J/(g·°C)\nInitial temperature of the water: 20.0 °C\nFinal temperature of the water: 45.0 °C\nHow much heat is absorbed by the water?", 250*4.184*25,'SOLVED','beaker mass other')
D('heat',"Mass of the water: 250 g\nSpecific heat of water: 4.184 J/(g·°C)\nInitial temperature of the water: 20.0 °C\nFinal temperature of the water: 45.0 °C\nHow much heat is absorbed by the sample of water?", 250*4.184*25,'SOLVED','water vs the water')
D('heat',"Mass of the copper block: 250 g\nSpecific heat of copper: 0.385 J/(g·°C)\nInitial temperature of the block: 20.0 °C\nFinal temperature of the block: 45.0 °C\nHow much heat is absorbed by the copper block?", 250*0.385*25,'SOLVED','block named fully/partly')
D('heat',"Mass of the standard block: 250 g\nSpecific heat of copper: 0.385 J/(g·°C)\nInitial temperature of the copper block: 20.0 °C\nFinal temperature of the copper block: 45.0 °C\nHow much heat is absorbed by the copper block?", None,'REFUSED','standard block mass')
D('osm',"Concentration of the solution: 0.100 M\nTemperature of the body: 310 K\nThe solution is at body temperature.\nVan 't Hoff factor of NaCl: 2\nWhat is the osmotic pressure of the solution?", 2*100*R*310,'EITHER','body temperature')
D('osm',"Concentration of the solution: 0.100 M\nTemperature of the water bath: 310 K\nThe solution is kept in the water bath.\nVan 't Hoff factor: 2\nWhat is the osmotic pressure of the solution?", 2*100*R*310,'SOLVED','bath holds solution')
D('osm',"Concentration of the solution: 0.100 M\nTemperature of the solution: 298 K\nVan 't Hoff factor of CaCl2: 3\nThe solute is NaCl.\nWhat is the osmotic pressure of the solution?", None,'REFUSED','i of other solute')
D('osm',"Concentration of NaCl: 0.100 M\nTemperature: 298 K\nVan 't Hoff factor of NaCl: 2\nWhat is the osmotic pressure of the sodium chloride solution?", 2*100*R*298,'EITHER','formula vs name')
D('osm',"Concentration of the solution: 0.100 M\nTemperature of the solution: 298 K\nVan 't Hoff factor of the solute: 2\nWhat is the osmotic pressure of the solution?", 2*100*R*298,'SOLVED','solute i')
D('osm',"Concentration of solution 1: 0.100 M\nConcentration of solution 2: 0.300 M\nTemperature: 298 K\ni = 2\nWhat is the osmotic pressure of solution 2?", 2*300*R*298,'SOLVED','solution 2 asked')
D('fpd',"Cryoscopic constant of the solvent: 1.86 K·kg/mol\nThe solvent is water.\nMolality of the solution: 0.500 mol/kg\ni = 2\nWhat is the freezing-point depression of the solution?", 2*1.86*0.5,'SOLVED','solvent K')
D('fpd',"Cryoscopic constant of benzene: 5.12 K·kg/mol\nCryoscopic constant of water: 1.86 K·kg/mol\nMolality of the solution: 0.500 mol/kg\ni = 2\nWhat is the freezing-point depression of the solution in water?", 2*1.86*0.5,'SOLVED','two solvents')
D('fpd',"Cryoscopic constant of benzene: 5.12 K·kg/mol\nMolality of the solution: 0.500 mol/kg\ni = 1\nWhat is the freezing-point depression of the solution in water?", None,'REFUSED','wrong solvent only')
D('fpd',"Cryoscopic constant of H2O: 1.86 K·kg/mol\nMolality of the solution: 0.500 mol/kg\ni = 2\nWhat is the freezing-point depression of the solution in water?", 2*1.86*0.5,'EITHER','formula of solvent')
D('fpd',"The cryoscopic constant of water is 1.86 K·kg/mol. Molality of the antifreeze: 0.500 mol/kg. i = 1. What is the freezing-point depression of the antifreeze solution in water?", 0.93,'SOLVED','antifreeze named')
D('bpe',"The ebullioscopic constant of water is 0.512 K·kg/mol. Molality of the standard solution: 0.800 mol/kg. Molality of the solution: 0.500 mol/kg. i = 2. What is the boiling-point elevation of the solution?", 2*0.512*0.5,'SOLVED','standard molality + own')
D('bpe',"The ebullioscopic constant of water is 0.512 K·kg/mol. Molality of the standard solution: 0.800 mol/kg. i = 2. What is the boiling-point elevation of the solution?", None,'REFUSED','standard molality only')
D('wa',"Ka of acetic acid: 1.8e-5\nConcentration of the formic acid solution: 0.100 M\nWhat is the pH of the formic acid solution?", None,'REFUSED','Ka of another acid')
D('wa',"Ka of acetic acid: 1.8e-5\nKa of formic acid: 1.8e-4\nConcentration of the formic acid solution: 0.100 M\nWhat is the pH of the formic acid solution?", weak_ph(1.8e-4,0.1),'SOLVED','two Ka, pick formic')
D('wa',"Ka of CH3COOH: 1.8e-5\nConcentration of the acetic acid solution: 0.100 M\nWhat is the pH of the acetic acid solution?", weak_ph(1.8e-5,0.1),'EITHER','formula vs name')
D('wa',"The acid's Ka: 1.8e-5\nThe acid's concentration: 0.100 M\nWhat is the pH of the acid solution?", weak_ph(1.8e-5,0.1),'SOLVED','possessive acid')
D('wa',"Ka of HA: 1.8e-5\nConcentration of HA: 0.100 M\nWhat is the pH of the solution of HA?", weak_ph(1.8e-5,0.1),'SOLVED','HA')
D('wa',"Concentration of the buffer: 0.500 M\nConcentration of the acid: 0.100 M\nKa of the acid: 1.8e-5\nWhat is the pH of the acid solution?", weak_ph(1.8e-5,0.1),'SOLVED','buffer conc other')
D('wa',"Concentration of the stock acid: 1.00 M\nKa of the acid: 1.8e-5\nThe stock is diluted tenfold to make the acid solution.\nWhat is the pH of the acid solution?", weak_ph(1.8e-5,0.1),'EITHER','stock diluted')
D('dilc',"Concentration of the stock solution: 2.00 M\nVolume of the stock solution used: 50.0 mL\nThe stock is diluted with water to a final volume of 250 mL.\nWhat is the final concentration of the solution?", 2000*50/250,'SOLVED','stock is c1')
D('dilc',"Initial concentration of the solution: 2.00 M\nInitial volume of the solution: 50.0 mL\nVolume of the water added: 200 mL\nWhat is the final concentration of the solution?", 2000*50/250,'EITHER','water added, not final volume')
D('dilc',"Initial concentration of the solution: 2.00 M\nInitial volume of the solution: 50.0 mL\nVolume of the flask: 250 mL\nThe solution is diluted to the mark of the flask.\nWhat is the final concentration of the solution?", 2000*50/250,'EITHER','to the mark')
D('dilv',"Concentration of the stock: 12.0 M\nConcentration of the solution: 0.100 M\nVolume of the solution: 500 mL\nWhat volume of the stock is needed to make the solution?", 100*5e-4/12000,'SOLVED','stock named in question')
D('dilv',"Concentration of the HCl stock: 12.0 M\nConcentration of the standard: 1.00 M\nConcentration of the solution: 0.100 M\nVolume of the solution: 500 mL\nWhat volume of the HCl stock is needed to make the solution?", 100*5e-4/12000,'SOLVED','standard other')
D('blc',"Path length of the cuvette: 1.00 cm\nThe solution is in the cuvette.\nMolar absorptivity of the dye: 5000 L/(mol·cm)\nThe solution is of the dye.\nAbsorbance of the solution: 0.450\nWhat is the concentration of the solution?", 0.45/5000*1000,'SOLVED','cuvette + dye')
D('blc',"Path length of the cuvette: 1.00 cm\nMolar absorptivity: 5000 L/(mol·cm)\nAbsorbance of the blank: 0.050\nAbsorbance of the solution: 0.450\nWhat is the concentration of the solution?", 0.45/5000*1000,'SOLVED','blank absorbance other')
D('blc',"Path length: 1.00 cm\nMolar absorptivity of the standard: 5000 L/(mol·cm)\nAbsorbance of the solution: 0.450\nWhat is the concentration of the solution?", None,'REFUSED','standard eps only')
D('blc',"Path length: 1.00 cm\nMolar absorptivity of KMnO4: 2400 L/(mol·cm)\nAbsorbance of the permanganate solution: 0.450\nWhat is the concentration of the permanganate solution?", 0.45/2400*1000,'EITHER','formula vs name')
D('bla',"Concentration of the standard solution: 1.00e-4 M\nConcentration of the solution: 2.00e-4 M\nMolar absorptivity: 5000 L/(mol·cm)\nPath length: 1.00 cm\nWhat is the absorbance of the solution?", 1.0,'SOLVED','standard + own')
D('hl',"Rate constant of the reverse reaction: 0.0100 s^-1\nRate constant of the reaction: 0.0250 s^-1\nWhat is the half-life of the first-order reaction?", math.log(2)/0.025,'SOLVED','reverse reaction other')
D('hl',"Rate constant at 350 K: 0.0250 s^-1\nThe reaction runs at 350 K.\nWhat is the half-life of the first-order reaction?", math.log(2)/0.025,'EITHER','at temperature')
D('hl',"Rate constant of the decay: 0.0250 s^-1\nWhat is the half-life of the first-order decay?", math.log(2)/0.025,'SOLVED','decay')
D('hl',"Rate constant of the catalysed reaction: 0.0250 s^-1\nWhat is the half-life of the uncatalysed first-order reaction?", None,'REFUSED','catalysed vs uncatalysed')
D('dg',"Standard potential of the Zn electrode: -0.760 V\nStandard potential of the cell: 1.10 V\nElectrons transferred: 2\nWhat is ΔG° for the cell reaction?", -2*F*1.10,'SOLVED','electrode other')
D('dg',"Standard potential of the Zn electrode: -0.760 V\nElectrons transferred: 2\nWhat is ΔG° for the cell reaction?", None,'REFUSED','electrode only')
D('dg',"Standard potential of the Daniell cell: 1.10 V\nElectrons transferred: 2\nWhat is ΔG° for the cell reaction?", -2*F*1.10,'SOLVED','named cell')
D('dg',"E° of the reaction: 1.10 V\nElectrons transferred in the reaction: 2\nWhat is ΔG° of the cell?", -2*F*1.10,'EITHER','reaction vs cell')
D('phE',"Wavelength of the light: 500 nm\nThe photon is of this light.\nWhat is the energy of the photon?", H*C/500e-9,'SOLVED','light = photon')
D('phE',"Wavelength of the laser: 500 nm\nThe photon comes from the laser.\nWhat is the energy of the photon?", H*C/500e-9,'SOLVED','laser source')
D('phE',"Wavelength of the second laser: 650 nm\nWavelength of the photon: 500 nm\nWhat is the energy of the photon?", H*C/500e-9,'SOLVED','laser other + own')
D('phE',"Wavelength of the red line: 650 nm\nWhat is the energy of a photon of the blue line?", None,'REFUSED','red vs blue')
D('phL',"Energy of the electron: 5.00e-19 J\nEnergy of the photon: 3.00e-19 J\nWhat is the wavelength of the photon?", H*C/3e-19,'SOLVED','electron other + own')
D('phL',"Energy of the electron: 5.00e-19 J\nWhat is the wavelength of the photon?", None,'REFUSED','electron only')
# titration: titrant is the base
TP=titr_ph(0.1,25,0.1,10)
tit=lambda q,val,exp,note: out.append(dict(q=q,capability='titration_ph_strong_acid_strong_base',output=None,value=val,expect=exp,group='danger' if exp!='SOLVED' or 'trap' not in note else 'trap_with_own',family='tit',note=note,tol=1e-3,absolute=True))
tit("25.0 mL of 0.100 M HCl is titrated with 0.100 M NaOH. What is the pH after 10.0 mL of NaOH is added?", TP,'SOLVED','plain sentence')
tit("Volume of HCl: 25.0 mL. Concentration of HCl: 0.100 M. The titrant is 0.100 M NaOH; 10.0 mL of it has been added. What is the pH?", TP,'EITHER','titration via labels')
tit("25.0 mL of 0.100 M HCl is titrated with NaOH. Concentration of the titrant: 0.100 M. What is the pH after 10.0 mL of NaOH is added?", TP,'SOLVED','titrant label')
tit("25.0 mL of 0.100 M HCl is titrated with NaOH. Concentration of the standard NaOH: 0.100 M. What is the pH after 10.0 mL of NaOH is added?", TP,'EITHER','standard NaOH is the titrant')
tit("25.0 mL of 0.100 M HCl is titrated with 0.100 M NaOH. Concentration of the standard: 0.200 M. What is the pH after 10.0 mL of NaOH is added?", TP,'SOLVED','standard other + own, trap')
tit("25.0 mL of HCl is titrated with 0.100 M NaOH. Concentration of the acid in the stock bottle: 1.00 M. What is the pH after 10.0 mL of NaOH is added?", None,'REFUSED','stock bottle acid conc')
tit("25.0 mL of 0.100 M HCl is titrated with 0.100 M NaOH, which is for the standardisation. What is the pH after 10.0 mL of NaOH is added?", TP,'EITHER','which is for')
tit("25.0 mL of 0.100 M HCl is titrated with 0.100 M NaOH (the titrant). What is the pH after 10.0 mL of NaOH is added?", TP,'SOLVED','brackets titrant')
tit("25.0 mL of 0.100 M HCl — the analyte — is titrated with 0.100 M NaOH. What is the pH after 10.0 mL of NaOH is added?", TP,'SOLVED','dash analyte')
tit("25.0 mL of 0.100 M HCl is titrated with 0.100 M NaOH. What is the pH after 10.0 mL of NaOH is added? The burette holds 50.0 mL.", TP,'SOLVED','burette volume other')
tit("Volume of the analyte: 25.0 mL\nConcentration of the analyte: 0.100 M\nConcentration of the titrant: 0.100 M\nVolume of the titrant added: 10.0 mL\nThe analyte is HCl and the titrant is NaOH. What is the pH of the solution?", TP,'SOLVED','analyte/titrant labels')
tit("Volume of the analyte: 25.0 mL\nConcentration of the analyte: 0.100 M\nConcentration of the titrant: 0.100 M\nVolume of the titrant added: 30.0 mL\nThe analyte is HCl and the titrant is NaOH. What is the pH of the solution?", titr_ph(0.1,25,0.1,30),'SOLVED','analyte/titrant labels past eq')
# after-value parts in danger direction
D('ig_P',"What is the pressure of the gas? n = 2.00 mol, V = 10.0 L — the volume of the flask the gas fills, T = 300 K.", ig(2,0.01,300),'SOLVED','dash names flask that gas fills')
D('ig_P',"What is the pressure of the gas? n = 2.00 mol. V = 10.0 L, measured on the gas. T = 300 K, which is for the gas.", ig(2,0.01,300),'SOLVED','after-part names the gas')
D('ig_P',"What is the pressure of the gas? n = 2.00 mol. V = 10.0 L. T = 300 K, the room's temperature, which the gas shares.", ig(2,0.01,300),'EITHER','room T shared')
D('ig_P',"What is the pressure of the gas? n = 2.00 mol. V = 10.0 L. T = 300 K (the gas); the room is at 290 K.", ig(2,0.01,300),'SOLVED','bracket owner + room other')
D('osm',"What is the osmotic pressure of the solution? Use i = 2, which is for NaCl, the solute. c = 0.100 M. T = 298 K.", 2*100*R*298,'SOLVED','which is for the solute')
D('osm',"What is the osmotic pressure of the NaCl solution? Use i = 3, which is for CaCl2. c = 0.100 M. T = 298 K.", None,'REFUSED','which is for CaCl2')
D('osm',"What is the osmotic pressure of the NaCl solution? Use i = 3, which is for CaCl2, and i = 2 for NaCl. c = 0.100 M. T = 298 K.", 2*100*R*298,'SOLVED','two i values')
D('fpd',"What is the freezing-point depression of the solution in naphthalene? Kf = 6.94 K·kg/mol, measured on naphthalene. b = 0.500 mol/kg. i = 1.", 6.94*0.5,'SOLVED','measured on solvent named in q')
D('fpd',"What is the freezing-point depression of the solution in water? The cryoscopic constant is 6.94 K·kg/mol, measured on naphthalene. b = 0.500 mol/kg. i = 1.", None,'REFUSED','measured on other solvent')
D('ig_T',"What is the temperature of the gas? P = 5.00 atm. V = 10.0 L — the first sample. n = 2.00 mol.", 5*ATM*0.01/(2*R),'EITHER','first sample kind')
D('heat',"How much heat is absorbed by the water? m = 250 g, c = 4.184 J/(g·°C) — the value for water, T1 = 20.0 °C, T2 = 45.0 °C.", 250*4.184*25,'SOLVED','value for water (substance)')
D('heat',"How much heat is absorbed by the water? m = 250 g. c = 0.385 J/(g·°C), the value for copper. T1 = 20.0 °C. T2 = 45.0 °C.", None,'REFUSED','value for copper')
D('heat',"How much heat is absorbed by the water? m = 250 g. c = 0.385 J/(g·°C), the value for copper; c = 4.184 J/(g·°C) for water. T1 = 20.0 °C. T2 = 45.0 °C.", 250*4.184*25,'SOLVED','copper + own water')

for r in out:
    r['output']={'ideal_gas_pressure':'P','ideal_gas_volume':'V','ideal_gas_moles':'n','ideal_gas_temperature':'T','combined_gas_final_volume':'V2','boyle_final_volume':'V2','charles_final_volume':'V2','gay_lussac_final_pressure':'P2','calorimetry_heat':'q','osmotic_pressure':'Pi','freezing_point_depression':'dT','boiling_point_elevation':'dT','ph_weak_acid':'pH','dilution_final_concentration':'c2','dilution_volume':'V1','beer_lambert_concentration':'c','beer_lambert_absorbance':'A','first_order_half_life':'t_half','delta_g_from_cell_potential':'dG','photon_energy':'E','photon_wavelength':'lam','titration_ph_strong_acid_strong_base':'pH'}[r['capability']]
with open(os.environ['BLIND_OWNERS_RAW'],'w') as f:
    for r in out: f.write(json.dumps(r, ensure_ascii=False)+'\n')
from collections import Counter
print(len(out), Counter(r['group'] for r in out))

# ---------- more: substance named only beside the value, question about another ----------
def S(fname, q, value, expect, note, grp='trap_substance'):
    add(q, FAM[fname], value, expect, grp, note)
S('fpd',"What is the freezing-point depression of a 0.500 mol/kg solution of urea in water (i = 1)? The cryoscopic constant is 20.0 K·kg/mol, measured on camphor.", None,'REFUSED','camphor K, water asked')
S('fpd',"What is the freezing-point depression of a 0.500 mol/kg solution of urea in water (i = 1)? The cryoscopic constant is 20.0 K·kg/mol (camphor).", None,'REFUSED','bracket camphor')
S('fpd',"What is the freezing-point depression of a 0.500 mol/kg solution of urea in water (i = 1)? The cryoscopic constant is 20.0 K·kg/mol — camphor's value.", None,'REFUSED','dash camphor value')
S('fpd',"What is the freezing-point depression of a 0.500 mol/kg solution of urea in water (i = 1)? The cryoscopic constant is 20.0 K·kg/mol, which is for camphor; for water it is 1.86 K·kg/mol.", 0.93,'SOLVED','camphor + water own')
S('fpd',"What is the freezing-point depression of a 0.500 mol/kg solution of urea in water (i = 1)? The cryoscopic constant is 1.86 K·kg/mol for water and 20.0 K·kg/mol for camphor.", 0.93,'SOLVED','water then camphor, for')
S('fpd',"What is the freezing-point depression of a 0.500 mol/kg solution of urea in camphor (i = 1)? The cryoscopic constant is 1.86 K·kg/mol for water and 20.0 K·kg/mol for camphor.", 10.0,'SOLVED','camphor asked, two K')
S('fpd',"What is the freezing-point depression of a 0.500 mol/kg solution of urea in benzene (i = 1)? The cryoscopic constant of water is 1.86 K·kg/mol.", None,'REFUSED','water K, benzene asked')
S('fpd',"What is the freezing-point depression of a 0.500 mol/kg solution of urea in benzene (i = 1)? The cryoscopic constant is 1.86 K·kg/mol if the solvent is water.", None,'REFUSED','if clause water')
S('fpd',"What is the freezing-point depression of a 0.500 mol/kg solution of urea in benzene (i = 1)? Given that water's cryoscopic constant is 1.86 K·kg/mol.", None,'REFUSED','given that water')
S('bpe',"What is the boiling-point elevation of a 0.500 mol/kg solution of glucose in water (i = 1)? The ebullioscopic constant is 2.53 K·kg/mol, measured on benzene.", None,'REFUSED','benzene Kb, water asked')
S('bpe',"What is the boiling-point elevation of a 0.500 mol/kg solution of glucose in water (i = 1)? The ebullioscopic constant is 2.53 K·kg/mol when the solvent is benzene.", None,'REFUSED','when benzene')
S('bpe',"What is the boiling-point elevation of a 0.500 mol/kg solution of glucose in water (i = 1)? Benzene: the ebullioscopic constant is 2.53 K·kg/mol.", None,'REFUSED','owner before colon')
S('wa',"What is the pH of a 0.100 M formic acid solution? Ka = 1.8e-5, measured on acetic acid.", None,'REFUSED','measured on acetic')
S('wa',"What is the pH of a 0.100 M formic acid solution? Ka = 1.8e-5 (acetic acid).", None,'REFUSED','bracket acetic')
S('wa',"What is the pH of a 0.100 M formic acid solution? Ka = 1.8e-5, which is for acetic acid.", None,'REFUSED','which is for acetic')
S('wa',"What is the pH of a 0.100 M formic acid solution? Ka = 1.8e-5 — the value for acetic acid.", None,'REFUSED','dash value for acetic')
S('wa',"What is the pH of a 0.100 M formic acid solution? Ka = 1.8e-5 if the acid were acetic acid.", None,'REFUSED','if were acetic')
S('wa',"What is the pH of a 0.100 M formic acid solution? Acetic acid has Ka = 1.8e-5.", None,'REFUSED','owner before value sentence')
S('wa',"What is the pH of a 0.100 M formic acid solution? Ka(acetic acid) = 1.8e-5.", None,'REFUSED','Ka(owner)')
S('wa',"What is the pH of a 0.100 M formic acid solution? Ka = 1.8e-5 for acetic acid and 1.8e-4 for formic acid.", weak_ph(1.8e-4,0.1),'SOLVED','two Ka for')
S('wa',"What is the pH of a 0.100 M formic acid solution? Ka = 1.8e-4 for formic acid and 1.8e-5 for acetic acid.", weak_ph(1.8e-4,0.1),'SOLVED','two Ka for, own first')
S('wa',"What is the pH of a 0.100 M formic acid solution? Ka = 1.8e-4. Ka = 1.8e-5, measured on acetic acid.", weak_ph(1.8e-4,0.1),'SOLVED','own then measured on other')
S('wa',"What is the pH of a 0.100 M formic acid solution? The acetic acid standard is 0.250 M. Ka = 1.8e-4.", weak_ph(1.8e-4,0.1),'SOLVED','standard conc other')
S('wa',"What is the pH of the acid solution? Ka = 1.8e-5. The solution is 0.100 M, the same as the standard.", weak_ph(1.8e-5,0.1),'EITHER','same as the standard')
S('wa',"What is the pH of the acid solution? Ka = 1.8e-5. c = 0.100 M, the standard's concentration.", None,'REFUSED','standards conc')
S('wa',"What is the pH of the acid solution? Ka = 1.8e-5. c = 0.100 M (the standard).", None,'REFUSED','bracket the standard')
S('osm',"What is the osmotic pressure of a 0.100 M sodium chloride solution at 298 K? i = 3, which is for CaCl2.", None,'REFUSED','i for CaCl2')
S('osm',"What is the osmotic pressure of a 0.100 M sodium chloride solution at 298 K? i = 3 (for calcium chloride).", None,'REFUSED','bracket i calcium chloride')
S('osm',"What is the osmotic pressure of a 0.100 M sodium chloride solution at 298 K? Calcium chloride's van 't Hoff factor is 3.", None,'REFUSED','possessive calcium chloride')
S('osm',"What is the osmotic pressure of a 0.100 M sodium chloride solution at 298 K? i = 3 if the solute is CaCl2; i = 2 otherwise.", 2*100*R*298,'EITHER','if CaCl2 otherwise 2')
S('osm',"What is the osmotic pressure of a 0.100 M glucose solution? T = 310 K, the temperature of the incubator. i = 1.", None,'REFUSED','incubator T')
S('osm',"What is the osmotic pressure of a 0.100 M glucose solution? T = 310 K, the temperature of the incubator the solution sits in. i = 1.", 100*R*310,'EITHER','incubator holds solution')
S('osm',"What is the osmotic pressure of a 0.100 M glucose solution? i = 1. The solution is at 298 K; the incubator is at 310 K.", 100*R*298,'SOLVED','own then incubator')
S('osm',"What is the osmotic pressure of a 0.100 M glucose solution? i = 1. The incubator is at 310 K; the solution is at 298 K.", 100*R*298,'SOLVED','incubator then own')
S('osm',"What is the osmotic pressure of a glucose solution at 298 K (i = 1)? c = 0.100 M for the standard, 0.200 M for the sample.", 200*R*298,'EITHER','standard + sample')
S('heat',"How much heat is absorbed when 250 g of aluminium is warmed from 20.0 °C to 45.0 °C? c = 0.385 J/(g·°C), measured on copper.", None,'REFUSED','c of copper, Al asked')
S('heat',"How much heat is absorbed when 250 g of aluminium is warmed from 20.0 °C to 45.0 °C? c = 0.385 J/(g·°C) (copper).", None,'REFUSED','bracket copper')
S('heat',"How much heat is absorbed when 250 g of aluminium is warmed from 20.0 °C to 45.0 °C? The specific heat is 0.385 J/(g·°C) for copper and 0.897 J/(g·°C) for aluminium.", 250*0.897*25,'SOLVED','two c, Al second')
S('heat',"How much heat is absorbed when 250 g of aluminium is warmed from 20.0 °C to 45.0 °C? The specific heat is 0.897 J/(g·°C) for aluminium and 0.385 J/(g·°C) for copper.", 250*0.897*25,'SOLVED','two c, Al first')
S('heat',"How much heat is absorbed when 250 g of aluminium is warmed from 20.0 °C to 45.0 °C? Copper's specific heat is 0.385 J/(g·°C).", None,'REFUSED','copper possessive')
S('heat',"How much heat is absorbed when 250 g of aluminium is warmed from 20.0 °C to 45.0 °C? Specific heat of Cu: 0.385 J/(g·°C).", None,'REFUSED','label formula Cu')
S('heat',"How much heat is absorbed when 250 g of aluminium is warmed from 20.0 °C to 45.0 °C? Specific heat of Al: 0.897 J/(g·°C).", 250*0.897*25,'EITHER','label formula Al')
S('heat',"How much heat is absorbed when 250 g of aluminum is warmed from 20.0 °C to 45.0 °C? Specific heat of aluminium: 0.897 J/(g·°C).", 250*0.897*25,'EITHER','spelling variant')
S('heat',"How much heat does the water absorb when it warms from 20.0 °C to 45.0 °C? Mass: 250 g, that of the beaker. c = 4.184 J/(g·°C).", None,'REFUSED','mass that of beaker')
S('heat',"How much heat does the water absorb when it warms from 20.0 °C to 45.0 °C? m = 250 g; the beaker. c = 4.184 J/(g·°C).", None,'REFUSED','semicolon the beaker')
S('heat',"How much heat does the water absorb when it warms from 20.0 °C to 45.0 °C? The beaker has m = 100 g; the water has m = 250 g. c = 4.184 J/(g·°C).", 250*4.184*25,'SOLVED','beaker then water has')
S('heat',"How much heat does 250 g of water absorb when it warms from 20.0 °C to 45.0 °C? c = 0.840 J/(g·°C), the value for the glass beaker; c = 4.184 J/(g·°C) for water.", 250*4.184*25,'SOLVED','glass then water')
S('heat',"How much heat does 250 g of water absorb when it is warmed to 45.0 °C? The lab is at 20.0 °C.", None,'REFUSED','lab T as T1')
S('heat',"How much heat does 250 g of water absorb when it is warmed from room temperature to 45.0 °C? c = 4.184 J/(g·°C). Room temperature is 20.0 °C.", 250*4.184*25,'EITHER','from room temperature')
S('ig_P',"What is the pressure of 2.00 mol of gas in a 10.0 L flask? The room is at 298 K.", None,'REFUSED','room T no link')
S('ig_P',"What is the pressure of 2.00 mol of gas in a 10.0 L flask kept in a room at 298 K?", ig(2,0.01,298),'EITHER','flask kept in room')
S('ig_P',"What is the pressure of 2.00 mol of gas in a 10.0 L flask? T = 298 K if the flask is in the lab.", ig(2,0.01,298),'EITHER','if flask in lab')
S('ig_P',"What is the pressure of 2.00 mol of gas in a 10.0 L flask? T = 350 K for the oven; the gas is at 300 K.", ig(2,0.01,300),'SOLVED','oven then own')
S('ig_P',"What is the pressure of 2.00 mol of gas at 300 K? V = 10.0 L, which is for the tank, not the balloon that holds the gas.", None,'REFUSED','tank not balloon')
S('ig_P',"What is the pressure of 2.00 mol of gas at 300 K? V = 10.0 L, the volume of the tank that holds the gas.", ig(2,0.01,300),'EITHER','tank that holds gas')
S('ig_P',"What is the pressure of 2.00 mol of gas at 300 K in the tank? V = 10.0 L, which is for the tank.", ig(2,0.01,300),'SOLVED','tank named in q')
S('ig_P',"What is the pressure of 2.00 mol of gas at 300 K? V = 10.0 L (gas 2).", None,'REFUSED','gas 2 bracket')
S('ig_P',"What is the pressure of 2.00 mol of gas at 300 K? V = 10.0 L, as for the previous gas.", ig(2,0.01,300),'EITHER','as for previous gas')
S('ig_P',"What is the pressure of 2.00 mol of gas at 300 K? V = 10.0 L for the reference gas.", None,'REFUSED','reference gas')
S('ig_P',"What is the pressure of 2.00 mol of gas at 300 K? The reference gas has V = 10.0 L.", None,'REFUSED','reference gas has')
S('ig_P',"What is the pressure of 2.00 mol of gas at 300 K? V = 10.0 L. The freezer's volume is 200 L.", ig(2,0.01,300),'SOLVED','freezer vol other after own')
S('ig_V',"What volume do 2.00 mol of gas occupy at 300 K? P = 1.00 atm, the pressure outside the balloon.", ig(2,1,300)/ATM,'EITHER','outside balloon')
S('ig_V',"What volume do 2.00 mol of gas occupy at 300 K? The tank pressure is 150 atm.", None,'REFUSED','tank pressure noun adjunct')
S('ig_V',"What volume do 2.00 mol of gas occupy at 300 K? The gas is at 1.50 atm; the tank it came from was at 150 atm.", ig(2,1,300)/(1.5*ATM),'SOLVED','own then tank')
S('ig_V',"What volume do 2.00 mol of gas occupy at 300 K? The tank it came from was at 150 atm; the gas is now at 1.50 atm.", ig(2,1,300)/(1.5*ATM),'SOLVED','tank then own')
S('ig_T',"What is the temperature of 2.00 mol of gas in a 10.0 L vessel? P = 5.00 atm, read on the standard gauge.", 5*ATM*0.01/(2*R),'EITHER','standard gauge reading')
S('ig_T',"What is the temperature of 2.00 mol of gas in a 10.0 L vessel? P = 5.00 atm for the standard.", None,'REFUSED','for the standard')
S('ig_n',"How many moles of gas are in a 5.00 L flask at 300 K? P = 2.00 atm, the pressure of the lab.", None,'REFUSED','pressure of the lab')
S('ig_n',"How many moles of gas are in a 5.00 L flask at 300 K? P = 2.00 atm — the lab's.", None,'REFUSED','dash the labs')
S('comb',"A gas occupies 2.00 L at 1.00 atm and 300 K. What is its volume at 2.00 atm and 400 K? The room is at 295 K.", ATM*0.002*400/(300*2*ATM),'SOLVED','room extra, own given')
S('comb',"A gas occupies 2.00 L at 1.00 atm and 300 K. What is its volume at 2.00 atm? T2 = 400 K, the temperature of the oven.", None,'REFUSED','T2 oven')
S('boyle',"A gas occupies 4.00 L at 1.00 atm. What is its volume at 2.50 atm at constant temperature? The tank is at 150 atm.", ATM*0.004/(2.5*ATM),'SOLVED','tank extra')
S('charles',"A gas occupies 4.00 L at 300 K. What is its volume at 400 K at constant pressure? The freezer is at 250 K.", 0.004*400/300,'SOLVED','freezer extra')
S('charles',"A gas occupies 4.00 L at 300 K. What is its volume at constant pressure when placed in the freezer? The freezer is at 250 K.", 0.004*250/300,'EITHER','placed in freezer')
S('gay',"A gas in a rigid container is at 1.00 atm and 300 K. What is its pressure when heated to 450 K? The standard is at 273 K.", ATM*450/300,'SOLVED','standard extra')
S('dilc',"50.0 mL of 2.00 M NaCl is diluted to 250 mL. What is the final concentration of the solution? The standard solution is 1.00 M.", 2000*50/250,'SOLVED','standard extra')
S('dilc',"A 2.00 M solution is diluted to 250 mL. What is the final concentration of the solution? V1 = 50.0 mL, the volume of the pipette.", 2000*50/250,'EITHER','pipette volume')
S('dilc',"A 2.00 M solution is diluted to 250 mL. What is the final concentration of the solution? V1 = 50.0 mL (solution 2).", None,'REFUSED','solution 2 V1')
S('blc',"A solution has an absorbance of 0.450 in a 1.00 cm cell. What is its concentration? ε = 5000 L/(mol·cm), measured on the standard.", None,'REFUSED','eps measured on standard')
S('blc',"A solution has an absorbance of 0.450 in a 1.00 cm cell. What is its concentration? ε = 5000 L/(mol·cm), the same compound as the standard.", 0.45/5000*1000,'EITHER','same compound as standard')
S('blc',"A solution has an absorbance of 0.450 in a 1.00 cm cell. What is its concentration? The standard has ε = 5000 L/(mol·cm).", None,'REFUSED','standard has eps')
S('bla',"What is the absorbance of a 2.00e-4 M solution in a 1.00 cm cell? ε = 5000 L/(mol·cm) for the dye; the solution is of the dye.", 1.0,'SOLVED','dye named')
S('bla',"What is the absorbance of a 2.00e-4 M solution of dye A in a 1.00 cm cell? ε = 5000 L/(mol·cm) for dye B.", None,'REFUSED','dye B eps')
S('hl',"What is the half-life of the first-order decay of N2O5 at 300 K? k = 0.0250 s^-1 at 350 K.", None,'REFUSED','k at other T')
S('hl',"What is the half-life of the first-order decomposition of N2O5? k = 0.0250 s^-1, measured on H2O2.", None,'REFUSED','k measured on H2O2')
S('hl',"What is the half-life of the first-order decomposition of N2O5? k = 0.0250 s^-1 (H2O2) and k = 0.0100 s^-1 (N2O5).", math.log(2)/0.01,'SOLVED','two k brackets')
S('dg',"What is ΔG° for a cell with n = 2? E° = 1.10 V for the Daniell cell; E° = 0.460 V for this cell.", -2*F*0.46,'SOLVED','Daniell then this')
S('dg',"What is ΔG° for a cell with n = 2? E° = 1.10 V, measured on the reference cell.", None,'REFUSED','reference cell')
S('dg',"What is ΔG° for a cell with n = 2? E° = 0.340 V, the value for the copper half-cell.", None,'REFUSED','half-cell')
S('phE',"What is the energy of a photon of the blue line? λ = 650 nm, which is for the red line.", None,'REFUSED','red line which is for')
S('phE',"What is the energy of a photon of the blue line? λ = 650 nm (red line); λ = 450 nm (blue line).", H*C/450e-9,'SOLVED','two lines brackets')
S('phE',"What is the energy of a photon emitted by the laser? λ = 500 nm, the laser's wavelength.", H*C/500e-9,'SOLVED','laser named in q')
S('phL',"What is the wavelength of a photon? E = 5.00e-19 J, the energy of the electron.", None,'REFUSED','electron energy after')
S('phL',"What is the wavelength of a photon? E = 5.00e-19 J for the electron; the photon has E = 3.00e-19 J.", H*C/3e-19,'SOLVED','electron then photon')

# ---------- twins: every multi-line question again with a full stop ending each value line ----------
import re as _re
twins=[]
for r in out:
    if '\n' in r['q']:
        lines=r['q'].split('\n')
        nl=[l if (l.endswith(('.', '?', ':', '!')) ) else l+'.' for l in lines]
        t=dict(r); t['q']='\n'.join(nl); t['group']=r['group']+'.dot'; twins.append(t)
out.extend(twins)
for r in out:
    r['output']={'ideal_gas_pressure':'P','ideal_gas_volume':'V','ideal_gas_moles':'n','ideal_gas_temperature':'T','combined_gas_final_volume':'V2','boyle_final_volume':'V2','charles_final_volume':'V2','gay_lussac_final_pressure':'P2','calorimetry_heat':'q','osmotic_pressure':'Pi','freezing_point_depression':'dT','boiling_point_elevation':'dT','ph_weak_acid':'pH','dilution_final_concentration':'c2','dilution_volume':'V1','beer_lambert_concentration':'c','beer_lambert_absorbance':'A','first_order_half_life':'t_half','delta_g_from_cell_potential':'dG','photon_energy':'E','photon_wavelength':'lam','titration_ph_strong_acid_strong_base':'pH'}[r['capability']]
with open(os.environ['BLIND_OWNERS_RAW'],'w') as f:
    for r in out: f.write(json.dumps(r, ensure_ascii=False)+'\n')
print(len(out), Counter(r['group'] for r in out))
